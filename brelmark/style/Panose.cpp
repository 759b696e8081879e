#include "brelmark/style/Panose.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace bm {

namespace {

bool isPanoseSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One unsigned decimal as C's "%hu" reads it: leading white space, an optional sign, at
// least one digit; a negative value wraps, an overflowing one saturates before it is
// cut to 16 bits. False when no digit follows.
bool readPanoseValue(std::string_view text, std::size_t &position, std::uint16_t &value)
{
    std::size_t i = position;
    while (i < text.size() && isPanoseSpace(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), magnitude);
    if (end == text.data() + i)
        return false;
    if (error == std::errc::result_out_of_range)
        magnitude = std::numeric_limits<std::uint64_t>::max();
    value = static_cast<std::uint16_t>(negative ? 0 - magnitude : magnitude);
    position = static_cast<std::size_t>(end - text.data());
    return true;
}

} // namespace

std::string Panose::toText() const
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        char digits[8];
        const auto result = std::to_chars(digits, digits + sizeof digits, values[i]);
        if (i > 0)
            text += ' ';
        text.append(digits, result.ptr);
    }
    return text;
}

int Panose::parse(std::string_view text)
{
    std::size_t position = 0;
    int count = 0;
    for (std::uint16_t &value : values) {
        if (!readPanoseValue(text, position, value))
            break;
        ++count;
    }
    return count;
}

} // namespace bm
