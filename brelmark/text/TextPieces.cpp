#include "brelmark/text/TextPieces.h"

#include "brelmark/text/Strings.h"
#include "brelmark/text/Utf.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace bm {

namespace {

bool codePointsOfText(std::string_view text, std::vector<std::uint32_t> &codePoints)
{
    codePoints.resize(text.size());
    const auto *source = reinterpret_cast<const std::uint8_t *>(text.data());
    std::uint32_t *target = codePoints.data();
    if (convertUtf8ToUtf32(source, source + text.size(), target, target + codePoints.size(), utfStrict) != utfOk)
        return false;
    codePoints.resize(static_cast<std::size_t>(target - codePoints.data()));
    return true;
}

bool textOfCodePoints(const std::vector<std::uint32_t> &codePoints, std::string &text)
{
    text.resize(4 * codePoints.size());
    const std::uint32_t *source = codePoints.data();
    auto *begin = reinterpret_cast<std::uint8_t *>(text.data());
    std::uint8_t *target = begin;
    if (convertUtf32ToUtf8(source, source + codePoints.size(), target, begin + text.size(), utfStrict) != utfOk)
        return false;
    text.resize(static_cast<std::size_t>(target - begin));
    return true;
}

} // namespace

std::string firstCodePoints(std::string_view text, int count, bool lowerCase)
{
    std::vector<std::uint32_t> codePoints;
    if (codePointsOfText(text, codePoints)) {
        if (count >= 0 && static_cast<std::size_t>(count) < codePoints.size())
            codePoints.resize(static_cast<std::size_t>(count));
        if (lowerCase)
            for (std::uint32_t &c : codePoints)
                c = static_cast<std::uint32_t>(u_tolower(static_cast<UChar32>(c)));
        std::string result;
        if (textOfCodePoints(codePoints, result))
            return result;
    }
    const std::string_view bytes = count >= 0 ? text.substr(0, static_cast<std::size_t>(count)) : text;
    return lowerCase ? toLower(bytes) : std::string(bytes);
}

void splitByChars(std::string_view text, std::vector<std::string> &pieces, std::string_view delimiters)
{
    pieces.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(delimiters, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string twoCharText(char first, char second) { return std::string{first, second}; }

} // namespace bm
