#include "model/storage/XqcNumbers.h"

#include <cmath>
#include <cstring>

namespace xqc {

namespace {

constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
constexpr int maxDigits = 15;

// trunc(a + 0.5) for a >= 0; through an integer where it is exact, which is much
// cheaper than the library call.
double roundedHalfUp(double a)
{
    const double shifted = a + 0.5;
    return shifted < 9.0e15 ? double(std::int64_t(shifted)) : std::trunc(shifted);
}

int floatForm(char *out, unsigned char sign, double value)
{
    const float f = static_cast<float>(value);
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    out[0] = static_cast<char>(sign | 0x70);
    out[1] = static_cast<char>(bits & 0xFF);
    out[2] = static_cast<char>((bits >> 8) & 0xFF);
    out[3] = static_cast<char>((bits >> 16) & 0xFF);
    out[4] = static_cast<char>(bits >> 24);
    return 5;
}

} // namespace

int encodeCompactInt(char *out, std::int32_t value)
{
    if (value >= -120 && value <= 120) {
        out[0] = static_cast<char>(value + 120);
        return 1;
    }
    const std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    if (magnitude <= 1911) {
        const std::uint32_t rest = magnitude - 120;
        const unsigned base = value < 0 ? 241 : 248;
        out[0] = static_cast<char>(base + rest / 256);
        out[1] = static_cast<char>(rest % 256);
        return 2;
    }
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    out[0] = static_cast<char>(0xFF);
    out[1] = static_cast<char>(bits >> 24);
    out[2] = static_cast<char>((bits >> 16) & 0xFF);
    out[3] = static_cast<char>((bits >> 8) & 0xFF);
    out[4] = static_cast<char>(bits & 0xFF);
    return 5;
}

void RealEncoder::setDigits(int digits)
{
    digits_ = digits < 0 ? 0 : (digits > maxDigits ? maxDigits : digits);
    epsilon_ = 1.0 / powersOfTen[digits_];
}

int RealEncoder::encode(char *out, double value) const
{
    const unsigned char sign = value < 0 ? 0x80 : 0;
    double a = std::fabs(value);
    int k = 0;
    // NaN fails every comparison, so it leaves the loop at once and takes the float form.
    while (std::fabs(a - roundedHalfUp(a)) > epsilon_ && k < digits_) {
        a *= 10;
        ++k;
    }
    const double rounded = a + 0.5;
    if (!(rounded < 2147483648.0))
        return floatForm(out, sign, value);
    const std::uint32_t n = static_cast<std::uint32_t>(rounded);
    if (k == 0 && n < 64) {
        out[0] = static_cast<char>(sign | n);
        return 1;
    }
    if (k < 4 && n < 1024) {
        out[0] = static_cast<char>(sign | 0x40 | (k * 4) | (n / 256));
        out[1] = static_cast<char>(n % 256);
        return 2;
    }
    if (k < 8 && n < 32768) {
        out[0] = static_cast<char>(sign | 0x60 | k);
        out[1] = static_cast<char>(n / 256);
        out[2] = static_cast<char>(n % 256);
        return 3;
    }
    return floatForm(out, sign, value);
}

bool readCompactInt(const unsigned char *data, std::size_t end, std::size_t &pos, std::int32_t &value)
{
    if (pos >= end)
        return false;
    const unsigned first = data[pos];
    if (first <= 240) {
        value = static_cast<std::int32_t>(first) - 120;
        pos += 1;
        return true;
    }
    if (first < 255) {
        if (end - pos < 2)
            return false;
        const unsigned second = data[pos + 1];
        if (first < 248)
            value = -static_cast<std::int32_t>((first - 241) * 256 + second + 120);
        else
            value = static_cast<std::int32_t>((first - 248) * 256 + second + 120);
        pos += 2;
        return true;
    }
    if (end - pos < 5)
        return false;
    const std::uint32_t bits = (std::uint32_t(data[pos + 1]) << 24) | (std::uint32_t(data[pos + 2]) << 16) |
                               (std::uint32_t(data[pos + 3]) << 8) | std::uint32_t(data[pos + 4]);
    value = static_cast<std::int32_t>(bits);
    pos += 5;
    return true;
}

bool readCompactReal(const unsigned char *data, std::size_t end, std::size_t &pos, float &value)
{
    double exact = 0;
    if (!readCompactReal(data, end, pos, exact))
        return false;
    value = static_cast<float>(exact);
    return true;
}

bool readCompactReal(const unsigned char *data, std::size_t end, std::size_t &pos, double &value)
{
    if (pos >= end)
        return false;
    const unsigned b = data[pos];
    const double sign = (b & 0x80) ? -1.0 : 1.0;
    if (!(b & 0x40)) {
        value = sign * (b & 0x3F);
        pos += 1;
        return true;
    }
    if ((b & 0x60) == 0x40) {
        if (end - pos < 2)
            return false;
        const unsigned n = (b & 3) * 256 + data[pos + 1];
        value = sign * n / powersOfTen[(b / 4) & 7];
        pos += 2;
        return true;
    }
    if ((b & 0x70) == 0x60) {
        if (end - pos < 3)
            return false;
        const unsigned n = data[pos + 1] * 256u + data[pos + 2];
        value = sign * n / powersOfTen[b & 0x0F];
        pos += 3;
        return true;
    }
    if (end - pos < 5)
        return false;
    const std::uint32_t bits = std::uint32_t(data[pos + 1]) | (std::uint32_t(data[pos + 2]) << 8) |
                               (std::uint32_t(data[pos + 3]) << 16) | (std::uint32_t(data[pos + 4]) << 24);
    float single;
    std::memcpy(&single, &bits, sizeof single);
    value = single;
    pos += 5;
    return true;
}

} // namespace xqc
