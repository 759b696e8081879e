#include "brelmark/charsets/CodepageMap.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/cmap/Cmap.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfnt/tables/metrics/OS2UnicodeRanges.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"

#include <algorithm>

namespace ot {

namespace {

constexpr int kMacRomanMap = 9;
constexpr int kSymbolMap = 27;
constexpr std::size_t kSymbolCodePageBit = 31;

// An OS/2 code page counts as covered when the font maps its first test character, or
// its second where there is one.
struct CmapCodePageTest {
    std::size_t bit;
    std::uint32_t first;
    std::uint32_t second; // 0 for none
};

constexpr CmapCodePageTest kCmapCodePageTests[] = {
    {0, 0x00EA, 0x0041},  {1, 0x0148, 0x010C}, {2, 0x0451, 0x042F}, {3, 0x03CB, 0},
    {4, 0x0130, 0},       {5, 0x05D0, 0},      {6, 0x0622, 0},      {7, 0x0173, 0},
    {8, 0x20AB, 0x01B0},  {16, 0x0E01, 0},     {29, 0xFB02, 0x0131}, {30, 0x2592, 0},
};

bool cmapMapsIn(const CmapSubtable &subtable, std::uint32_t first, std::uint32_t last)
{
    // Codes the array holds are looked up there, no further than the range goes.
    const std::size_t arrayEnd = std::min<std::size_t>(std::size_t{last} + 1, subtable.glyphs.size());
    for (std::size_t c = first; c < arrayEnd; ++c)
        if (subtable.glyphs[c] != 0)
            return true;
    if (last < subtable.glyphs.size())
        return false;
    std::uint32_t code = std::max<std::uint32_t>(first, static_cast<std::uint32_t>(subtable.glyphs.size()));
    return subtable.nextMapped(code) != 0 && code <= last;
}

void setCmapUnicodeRanges(const CmapSubtable &primary, std::bitset<128> &bits)
{
    for (const bm::UnicodeRangeEntry &entry : bm::unicodeRangeEntries)
        if (cmapMapsIn(primary, entry.first, entry.last))
            bits.set(static_cast<std::size_t>(entry.bit));
}

void setCmapCodePages(const CmapSubtable &primary, std::bitset<64> &bits)
{
    for (const CmapCodePageTest &test : kCmapCodePageTests)
        if (primary.glyphFor(test.first) != 0 || (test.second != 0 && primary.glyphFor(test.second) != 0))
            bits.set(test.bit);
    bits.set(0);
}

// Fills the OS/2 bit fields that are still empty; bit 57 always follows the font.
void updateCmapOS2(const CmapSubtable &primary, bool symbol, tOS2 &os2)
{
    if (os2.ulUnicodeRange.none() && !symbol)
        setCmapUnicodeRanges(primary, os2.ulUnicodeRange);
    os2.ulUnicodeRange[bm::kUnicodeRangeBeyondBmpBit] = primary.mapsSupplementary();
    if (os2.ulCodePageRange.none()) {
        if (symbol)
            os2.ulCodePageRange.set(kSymbolCodePageBit);
        else
            setCmapCodePages(primary, os2.ulCodePageRange);
    }
}

CmapSubtable macintoshCmap(const CmapSubtable &primary, bool symbol)
{
    const bm::CodepageMap *map = bm::codepageMap(symbol ? kSymbolMap : kMacRomanMap);
    CmapSubtable mac(1, 0, 0, 6);
    for (int byte = 0; byte < 256; ++byte) {
        const std::int32_t unicode = bm::CodepageMap::unicodeAt(map, byte);
        const std::int32_t glyph = unicode < 0 ? 0 : primary.glyphFor(static_cast<std::uint32_t>(unicode));
        if (glyph != 0)
            mac.setMapping(static_cast<std::uint32_t>(byte), glyph);
    }
    return mac;
}

} // namespace

void tCmap::prepare()
{
    version = 0;
    const auto &maxp = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    // Without an outline table there are no glyph records: an empty font.
    const bm::GlyphVector noGlyphs;
    const bm::GlyphVector *records = owner->glyphRecords();
    const bm::GlyphVector &glyphList = records ? *records : noGlyphs;
    if (maxp.numGlyphs != glyphList.size())
        throw Exception{kGlyphCountMismatch};

    if (subtables.empty())
        subtables.push_back(CmapSubtable::build(3, symbol ? 0 : 1, 0, 4, glyphList, remapSymbolCodes));
    const CmapSubtable *found = symbol ? findSubtable(3, 0, -1, -1) : findSubtable(3, 1, -1, -1);
    if (!found && !symbol)
        found = findSubtable(0, 3, -1, -1);
    if (found) {
        // A copy: appending subtables below moves the list.
        const CmapSubtable primary = *found;
        Tag os2Tag = 0;
        bm::tagFromString(os2Tag, "OS/2");
        if (auto *os2 = dynamic_cast<tOS2 *>(owner->table(os2Tag, false)))
            updateCmapOS2(primary, symbol, *os2);
        if (!findSubtable(1, 0, -1, -1))
            subtables.push_back(macintoshCmap(primary, symbol));
        const bool needsGroups = primary.mapsSupplementary() || (primary.format == 4 && primary.format4Overflows());
        if (!findSubtable(3, 10, 12, -1) && needsGroups)
            subtables.push_back(CmapSubtable::build(3, 10, 0, 12, glyphList, remapSymbolCodes));
    }
    state = TableState::Prepared;
}

} // namespace ot
