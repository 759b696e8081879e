#include "brelmark/font/Recipes.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

constexpr std::size_t kMaxRecipeTokenLength = 127;
constexpr std::size_t kMaxRecipeNumberDigits = 254;

bool isRecipeDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at pos; false (pos unchanged) when there are none. Digits past the limit
// are passed over.
bool readRecipeDigits(std::string_view text, std::size_t &pos, double &value)
{
    if (pos >= text.size() || !isRecipeDigit(text[pos]))
        return false;
    value = 0;
    for (std::size_t count = 0; pos < text.size() && isRecipeDigit(text[pos]); ++pos, ++count)
        if (count < kMaxRecipeNumberDigits)
            value = value * 10 + (text[pos] - '0');
    return true;
}

// An optional minus sign and digits, in thousandths of upm truncated to whole units; 0
// (nothing read) without digits.
double readRecipeOffset(std::string_view text, std::size_t &pos, double upm)
{
    std::size_t at = pos;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative)
        ++at;
    double value = 0;
    if (!readRecipeDigits(text, at, value))
        return 0;
    pos = at;
    return std::trunc((negative ? -value : value) * upm / 1000);
}

} // namespace

std::string readRecipeToken(std::string_view text, std::size_t &pos)
{
    std::string_view token;
    const std::size_t closing = pos < text.size() && text[pos] == '\'' ? text.find('\'', pos + 1)
                                                                        : std::string_view::npos;
    if (closing != std::string_view::npos) {
        token = text.substr(pos + 1, closing - pos - 1);
        pos = closing + 1;
    } else {
        const std::size_t end = std::min(text.find_first_of("+_=%", pos), text.size());
        token = text.substr(pos, end - pos);
        pos = end;
    }
    return std::string(token.substr(0, kMaxRecipeTokenLength));
}

MarkPlacement readMarkPlacement(std::string_view text, std::size_t &pos, double upm)
{
    MarkPlacement placement;
    for (; pos < text.size() && std::string_view("<^>~,|:%*").find(text[pos]) != std::string_view::npos;) {
        const char modifier = text[pos++];
        double percent = 0;
        switch (modifier) {
        case '*':
            if (readRecipeDigits(text, pos, percent))
                placement.scale = percent / 100;
            continue;
        case ',': placement.vertical = 3; continue;
        case '^': placement.vertical = 1; continue;
        case '~': placement.vertical = 2; continue;
        case '%': continue;
        case ':': placement.horizontal = 0; break;
        case '<': placement.horizontal = 1; break;
        case '>': placement.horizontal = 2; break;
        default: placement.horizontal = 3; break; // '|'
        }
        placement.offset = readRecipeOffset(text, pos, upm);
    }
    return placement;
}

} // namespace bm
