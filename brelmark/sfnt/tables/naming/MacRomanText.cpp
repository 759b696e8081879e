#include "brelmark/sfnt/tables/naming/MacRomanText.h"

#include "brelmark/charsets/CodepageMap.h"
#include "brelmark/sfnt/tables/naming/Utf16Text.h"

#include <algorithm>

namespace ot {

namespace {

constexpr int kMacRomanMapIndex = 9;
constexpr int kNoMacRomanByte = 0xFFFF;

const bm::CodepageMap *macRomanMap() { return bm::codepageMap(kMacRomanMapIndex); }

int macRomanByteOf(std::uint16_t unit)
{
    const int byte = bm::CodepageMap::codeForUnicode(macRomanMap(), unit);
    if (byte != kNoMacRomanByte)
        return byte;
    const MacRomanFallback *end = macRomanFallbacks + macRomanFallbackCount;
    const MacRomanFallback *found = std::lower_bound(
        macRomanFallbacks, end, unit, [](const MacRomanFallback &f, std::uint16_t code) { return f.code < code; });
    if (found == end || found->code != unit)
        return kNoMacRomanByte;
    return bm::CodepageMap::codeForUnicode(macRomanMap(), found->first);
}

} // namespace

std::string macRomanToUtf8(const std::uint8_t *bytes, std::size_t count)
{
    std::vector<std::uint32_t> codePoints;
    codePoints.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        codePoints.push_back(static_cast<std::uint32_t>(bm::CodepageMap::unicodeAt(macRomanMap(), bytes[i])));
    return codePointsToUtf8(codePoints);
}

std::vector<std::uint8_t> utf16ToMacRoman(const std::vector<std::uint16_t> &units)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size());
    for (const std::uint16_t unit : units) {
        const int byte = macRomanByteOf(unit);
        if (byte != kNoMacRomanByte)
            bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

} // namespace ot
