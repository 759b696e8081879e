#include "brelmark/sfnt/tables/cff/CharStringFlattening.h"

#include "brelmark/glyphs/CharStringSource.h"
#include "brelmark/sfnt/tables/cff/CharStringOperators.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ot {

namespace {

// The deepest chain of subroutine calls a charstring may make.
constexpr int kMostNesting = 10;
// The longest charstring Type 2 allows; calls that multiply each other stop here.
constexpr std::size_t kLongestCharString = 65535;

// The escaped operators that draw flexes (12 34 to 12 37); every other escaped operator
// computes or stores operands.
bool isFlex(int escaped) { return escaped >= 34 && escaped <= 37; }

bool isStem(int op) { return op == csHstem || op == csVstem || op == csHstemhm || op == csVstemhm; }

// Operator bytes Type 2 leaves unassigned.
bool isReserved(int op) { return op == 0 || op == 2 || op == 9 || op == 13 || (op >= 15 && op <= 17); }

class Flattener {
public:
    explicit Flattener(const bm::CffSourceFont &font) : font_(font) {}

    bool run(const std::string &charString) { return walk(charString, 0) && finished_; }
    std::string take() { return std::move(out_); }

private:
    const bm::CffSourceFont &font_;
    std::string out_;
    std::vector<std::size_t> operandStarts_; // where each operand since the last operator begins
    std::vector<std::int32_t> operandValues_; // its value, where an integer
    std::size_t stems_ = 0;
    bool widthSettled_ = false;
    bool finished_ = false;

    bool walk(const std::string &body, int depth)
    {
        if (depth > kMostNesting)
            return false;
        for (std::size_t at = 0; at < body.size() && !finished_;) {
            const auto b0 = static_cast<std::uint8_t>(body[at]);
            if (b0 >= 32 || b0 == csShortInt) {
                if (!operand(body, at))
                    return false;
                continue;
            }
            ++at;
            if (b0 == csCallsubr || b0 == csCallgsubr) {
                if (!call(b0 == csCallsubr ? font_.localSubrs : font_.globalSubrs, depth))
                    return false;
                continue;
            }
            if (b0 == csReturn)
                return true;
            if (!command(b0, body, at) || out_.size() > kLongestCharString)
                return false;
        }
        return true;
    }

    bool operand(const std::string &body, std::size_t &at)
    {
        const auto b0 = static_cast<std::uint8_t>(body[at]);
        const std::size_t length = b0 == csShortInt ? 3 : b0 <= 246 ? 1 : b0 <= 254 ? 2 : 5;
        if (at + length > body.size())
            return false;
        const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(body[at + k]); };
        std::int32_t value = 0;
        if (b0 == csShortInt)
            value = static_cast<std::int16_t>(byte(1) << 8 | byte(2));
        else if (b0 <= 246)
            value = b0 - 139;
        else if (b0 <= 250)
            value = (b0 - 247) * 256 + byte(1) + 108;
        else if (b0 <= 254)
            value = -(b0 - 251) * 256 - byte(1) - 108;
        else
            value = INT32_MIN; // 16.16 fixed: never a subroutine number
        operandStarts_.push_back(out_.size());
        operandValues_.push_back(value);
        out_.append(body, at, length);
        at += length;
        return true;
    }

    bool call(const std::vector<std::string> &subrs, int depth)
    {
        if (operandValues_.empty() || operandValues_.back() == INT32_MIN)
            return false;
        const std::int64_t index = std::int64_t{operandValues_.back()} + cffSubroutineBias(subrs.size());
        out_.resize(operandStarts_.back());
        operandStarts_.pop_back();
        operandValues_.pop_back();
        if (index < 0 || index >= static_cast<std::int64_t>(subrs.size()))
            return false;
        return walk(subrs[static_cast<std::size_t>(index)], depth + 1);
    }

    // The width is an extra first operand of the first operator that clears the stack.
    void dropWidth(int op)
    {
        if (widthSettled_)
            return;
        const std::size_t n = operandStarts_.size();
        bool width = false;
        if (isStem(op) || op == csHintmask || op == csCntrmask)
            width = n % 2 == 1;
        else if (op == csRmoveto)
            width = n > 2;
        else if (op == csHmoveto || op == csVmoveto)
            width = n > 1;
        else if (op == csEndchar)
            width = n == 1 || n == 5;
        else
            return;
        widthSettled_ = true;
        if (!width)
            return;
        const std::size_t length = (n > 1 ? operandStarts_[1] : out_.size()) - operandStarts_[0];
        out_.erase(operandStarts_[0], length);
        operandStarts_.erase(operandStarts_.begin());
        operandValues_.erase(operandValues_.begin());
        for (std::size_t &start : operandStarts_)
            start -= length;
    }

    bool command(int op, const std::string &body, std::size_t &at)
    {
        if (isReserved(op))
            return false;
        dropWidth(op);
        out_.push_back(static_cast<char>(op));
        if (op == csEscape) {
            if (at >= body.size() || !isFlex(static_cast<std::uint8_t>(body[at])))
                return false;
            out_.push_back(body[at++]);
        }
        if (isStem(op) || ((op == csHintmask || op == csCntrmask) && !operandStarts_.empty()))
            stems_ += operandStarts_.size() / 2;
        if (op == csHintmask || op == csCntrmask) {
            const std::size_t maskBytes = (stems_ + 7) / 8;
            if (at + maskBytes > body.size())
                return false;
            out_.append(body, at, maskBytes);
            at += maskBytes;
        }
        operandStarts_.clear();
        operandValues_.clear();
        finished_ = op == csEndchar;
        return true;
    }
};

} // namespace

std::optional<std::string> flattenedCharString(const std::string &charString, const bm::CffSourceFont &font)
{
    Flattener flattener(font);
    if (!flattener.run(charString))
        return std::nullopt;
    return flattener.take();
}

} // namespace ot
