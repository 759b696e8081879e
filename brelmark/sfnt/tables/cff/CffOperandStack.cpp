#include "brelmark/sfnt/tables/cff/CffOperandStack.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"

#include <algorithm>

namespace ot {

void CffOperandStack::push(std::int32_t integer, double real)
{
    if (top_ >= capacity())
        throw Exception{kCffStackFull};
    const auto slot = static_cast<std::size_t>(top_);
    ints_[slot] = integer;
    reals_[slot] = real;
    if (masterCount_ > 0)
        std::fill(masters_[slot].begin(), masters_[slot].end(), real);
    ++top_;
}

void CffOperandStack::pushReal(double value)
{
    const double rounded = bm::roundHalfAway(value);
    const double clamped = std::max(-2147483648.0, std::min(2147483647.0, rounded));
    push(static_cast<std::int32_t>(clamped), value);
}

void CffOperandStack::pop(std::int32_t &integer, double &real)
{
    if (top_ <= 0)
        throw Exception{kCffTooFewOperands};
    --top_;
    integer = ints_[static_cast<std::size_t>(top_)];
    real = reals_[static_cast<std::size_t>(top_)];
}

std::int32_t CffOperandStack::popInt()
{
    std::int32_t i = 0;
    double r = 0;
    pop(i, r);
    return i;
}

double CffOperandStack::popReal()
{
    std::int32_t i = 0;
    double r = 0;
    pop(i, r);
    return r;
}

void CffOperandStack::drop(std::int32_t n)
{
    if (n < 0 || n > top_)
        throw Exception{kCffTooFewOperands};
    top_ -= n;
}

std::int32_t CffOperandStack::slotFromTop(std::int32_t n) const
{
    if (n < 1 || n > top_)
        throw Exception{kCffTooFewOperands};
    return top_ - n;
}

std::int32_t CffOperandStack::intFromTop(std::int32_t n) const
{
    return ints_[static_cast<std::size_t>(slotFromTop(n))];
}

double CffOperandStack::realFromTop(std::int32_t n) const
{
    return reals_[static_cast<std::size_t>(slotFromTop(n))];
}

double CffOperandStack::realAt(std::int32_t i) const
{
    if (i < 0 || i >= top_)
        throw Exception{kCffStackFull};
    return reals_[static_cast<std::size_t>(i)];
}

std::int32_t CffOperandStack::intAt(std::int32_t i) const
{
    if (i < 0 || i >= top_)
        throw Exception{kCffStackFull};
    return ints_[static_cast<std::size_t>(i)];
}

double CffOperandStack::masterValue(std::int32_t k, std::int32_t j) const
{
    if (k < 0 || k >= top_)
        throw Exception{kCffStackFull};
    if (masterCount_ == 0)
        return reals_[static_cast<std::size_t>(k)];
    if (j < 0 || j >= masterCount_)
        throw Exception{kCffStackFull};
    return masters_[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
}

void CffOperandStack::blend(std::int32_t n)
{
    if (masterCount_ < 1)
        throw Exception{kCffNoRegions};
    const std::int64_t needed = std::int64_t{n} * masterCount_;
    if (n < 0 || needed > top_)
        throw Exception{kCffTooFewOperands};
    const std::int32_t base = top_ - static_cast<std::int32_t>(needed);
    const std::int32_t regions = masterCount_ - 1;
    for (std::int32_t i = 0; i < n; ++i) {
        auto &values = masters_[static_cast<std::size_t>(base + i)];
        for (std::int32_t k = 1; k < masterCount_; ++k) {
            const std::int32_t at = base + n + i * regions + (k - 1);
            values[static_cast<std::size_t>(k)] += reals_[static_cast<std::size_t>(at)];
        }
    }
    top_ = base + n;
}

void CffOperandStack::put(std::int32_t i, std::int32_t integer, double real)
{
    if (i < 0 || i >= static_cast<std::int32_t>(transientInts_.size()))
        throw Exception{kCffTransientIndex};
    transientInts_[static_cast<std::size_t>(i)] = integer;
    transientReals_[static_cast<std::size_t>(i)] = real;
}

void CffOperandStack::get(std::int32_t i)
{
    if (i < 0 || i >= static_cast<std::int32_t>(transientInts_.size()))
        throw Exception{kCffTransientIndex};
    push(transientInts_[static_cast<std::size_t>(i)], transientReals_[static_cast<std::size_t>(i)]);
}

void CffOperandStack::moveSlot(std::int32_t from, std::int32_t to)
{
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    ints_[t] = ints_[f];
    reals_[t] = reals_[f];
    if (masterCount_ > 0)
        masters_[t] = masters_[f];
}

void CffOperandStack::rotateUp(std::int32_t n)
{
    if (n < 1)
        return;
    const std::int32_t first = slotFromTop(n);
    const std::int32_t last = top_ - 1;
    std::rotate(ints_.begin() + first, ints_.begin() + last, ints_.begin() + last + 1);
    std::rotate(reals_.begin() + first, reals_.begin() + last, reals_.begin() + last + 1);
    if (masterCount_ > 0)
        std::rotate(masters_.begin() + first, masters_.begin() + last, masters_.begin() + last + 1);
}

void CffOperandStack::rotateDown(std::int32_t n)
{
    if (n < 1)
        return;
    const std::int32_t first = slotFromTop(n);
    std::rotate(ints_.begin() + first, ints_.begin() + first + 1, ints_.begin() + top_);
    std::rotate(reals_.begin() + first, reals_.begin() + first + 1, reals_.begin() + top_);
    if (masterCount_ > 0)
        std::rotate(masters_.begin() + first, masters_.begin() + first + 1, masters_.begin() + top_);
}

void CffOperandStack::exchange()
{
    const std::int32_t a = slotFromTop(2);
    const std::int32_t b = top_ - 1;
    std::swap(ints_[static_cast<std::size_t>(a)], ints_[static_cast<std::size_t>(b)]);
    std::swap(reals_[static_cast<std::size_t>(a)], reals_[static_cast<std::size_t>(b)]);
    if (masterCount_ > 0)
        std::swap(masters_[static_cast<std::size_t>(a)], masters_[static_cast<std::size_t>(b)]);
}

void CffOperandStack::index(std::int32_t i)
{
    const std::int32_t from = slotFromTop(std::max(0, i) + 1);
    if (top_ >= capacity())
        throw Exception{kCffStackFull};
    moveSlot(from, top_);
    ++top_;
}

void CffOperandStack::setMasterCount(std::int32_t m)
{
    masterCount_ = std::max(0, m);
    masters_.assign(ints_.size(), std::vector<double>(static_cast<std::size_t>(masterCount_)));
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(top_); ++slot)
        std::fill(masters_[slot].begin(), masters_[slot].end(), reals_[slot]);
}

void CffOperandStack::setCapacity(std::int32_t n)
{
    const auto size = static_cast<std::size_t>(std::max(0, n));
    ints_.resize(size);
    reals_.resize(size);
    masters_.resize(size, std::vector<double>(static_cast<std::size_t>(masterCount_)));
    transientInts_.resize(size);
    transientReals_.resize(size);
    top_ = std::min(top_, static_cast<std::int32_t>(size));
}

} // namespace ot
