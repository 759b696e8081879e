#include "brelmark/encoding/ScanInteger.h"

#include "brelmark/text/Strings.h"

#include <limits>

namespace bm {

namespace {

bool isScanBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value of a digit of the base; -1 for any other character.
int scanDigitValue(char c, int base)
{
    const int value = hexDigitValue(c);
    return value < base ? value : -1;
}

} // namespace

bool scanCInteger(std::string_view text, std::size_t &pos, std::int64_t &value)
{
    std::size_t i = pos;
    while (i < text.size() && isScanBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '0') {
        base = 8;
        const bool hexPrefix = i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
        if (hexPrefix && i + 2 < text.size() && scanDigitValue(text[i + 2], 16) >= 0) {
            base = 16;
            i += 2;
        }
    }
    const std::size_t firstDigit = i;
    constexpr std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = 0;
    for (; i < text.size() && scanDigitValue(text[i], base) >= 0; ++i) {
        const auto digit = static_cast<std::uint64_t>(scanDigitValue(text[i], base));
        const auto wideBase = static_cast<std::uint64_t>(base);
        magnitude = magnitude > (limit - digit) / wideBase ? limit + 1 : magnitude * wideBase + digit;
    }
    if (i == firstDigit)
        return false;
    if (magnitude > limit)
        value = negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    else
        value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    pos = i;
    return true;
}

bool scanCInteger32(std::string_view text, std::size_t &pos, std::int32_t &value)
{
    std::size_t i = pos;
    std::int64_t wide = 0;
    if (!scanCInteger(text, i, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(wide);
    pos = i;
    return true;
}

} // namespace bm
