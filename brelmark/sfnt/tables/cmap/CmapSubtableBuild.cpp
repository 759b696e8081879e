#include "brelmark/sfnt/tables/cmap/CmapSubtable.h"

#include "brelmark/charsets/CodepageMap.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/tables/cmap/CmapSegments.h"

#include <set>

namespace ot {

namespace {

constexpr int kWindowsWesternMap = 0;
constexpr std::int32_t kSymbolAreaFirst = 0xF020;
constexpr std::int32_t kSymbolAreaLast = 0xF0FF;

// The Windows-1252 character of the low byte of a symbol-area code; -1 for the bytes
// that code page leaves undefined.
std::int32_t cmapSymbolAlias(std::int32_t value)
{
    const int byte = value - 0xF000;
    if (byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
        return -1;
    return bm::CodepageMap::unicodeAt(bm::codepageMap(kWindowsWesternMap), byte);
}

// Each glyph's values, extended by the symbol aliases no glyph has yet.
std::vector<std::vector<std::int32_t>> cmapGlyphCodes(const bm::GlyphVector &glyphList, bool addSymbolAliases)
{
    std::vector<std::vector<std::int32_t>> codes(glyphList.size());
    for (std::size_t i = 0; i < glyphList.size(); ++i)
        if (glyphList[i])
            codes[i] = glyphList[i]->unicodes;
    if (!addSymbolAliases)
        return codes;
    std::set<std::int32_t> present;
    for (const auto &values : codes)
        present.insert(values.begin(), values.end());
    present.erase(-1);
    for (auto &values : codes) {
        const std::size_t own = values.size();
        for (std::size_t k = 0; k < own; ++k) {
            if (values[k] < kSymbolAreaFirst || values[k] > kSymbolAreaLast)
                continue;
            const std::int32_t alias = cmapSymbolAlias(values[k]);
            if (alias >= 0 && present.insert(alias).second)
                values.push_back(alias);
        }
    }
    return codes;
}

} // namespace

CmapSubtable CmapSubtable::build(std::uint16_t platform, std::uint16_t encoding, std::uint32_t languageId,
                                 std::int32_t formatId, const bm::GlyphVector &glyphList, bool addSymbolAliases)
{
    CmapSubtable subtable(platform, encoding, languageId, formatId);
    if (formatId == 6)
        return subtable;
    subtable.glyphs.assign(0x10000, 0);
    const auto codes = cmapGlyphCodes(glyphList, addSymbolAliases);
    for (std::size_t i = 0; i < codes.size(); ++i)
        for (const std::int32_t code : codes[i]) {
            if (code < 0 || static_cast<std::uint32_t>(code) > kLastCodePoint)
                continue;
            if (code <= 0xFFFF) {
                subtable.glyphs[static_cast<std::size_t>(code)] = static_cast<std::int32_t>(i);
                subtable.hasBmp = true;
            } else {
                subtable.supplementary[static_cast<std::uint32_t>(code)] = static_cast<std::int32_t>(i);
                subtable.hasSupplementary = true;
            }
        }
    subtable.ranges = formatId == 4 ? cmapFormat4Segments(subtable.glyphs)
                                    : cmapSequentialGroups(subtable.glyphs, subtable.supplementary);
    return subtable;
}

} // namespace ot
