#include "brelmark/sfnt/tables/cmap/CmapSubtable.h"

#include "brelmark/glyphs/Glyph.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace ot {

namespace {

constexpr std::size_t kByteCodes = 256;
constexpr std::size_t kBmpCodes = 0x10000;

// The glyph a range gives a code inside it.
std::int32_t cmapRangeGlyph(const CmapRange &range, std::uint32_t code)
{
    const std::uint32_t index = code - static_cast<std::uint32_t>(range.startCode);
    if (!range.glyphArray.empty())
        return index < range.glyphArray.size() ? range.glyphArray[index] : 0;
    if (!range.sequential)
        return range.glyph;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(range.glyph) + index);
}

bool cmapRangeHolds(const CmapRange &range, std::uint32_t code)
{
    return range.startCode >= 0 && static_cast<std::uint32_t>(range.startCode) <= code &&
           range.endCode >= 0 && code <= static_cast<std::uint32_t>(range.endCode);
}

void giveCmapCode(bm::GlyphVector &glyphList, std::int64_t glyph, std::uint32_t code)
{
    if (glyph > 0 && glyph < static_cast<std::int64_t>(glyphList.size()) && glyphList[glyph])
        glyphList[glyph]->addUnicode(static_cast<std::int32_t>(code));
}

} // namespace

bool CmapRange::operator==(const CmapRange &other) const
{
    return startCode == other.startCode && endCode == other.endCode && glyph == other.glyph &&
           sequential == other.sequential && glyphArray == other.glyphArray;
}

CmapSubtable::CmapSubtable(std::uint16_t platform, std::uint16_t encoding, std::uint32_t languageId,
                           std::int32_t formatId)
    : platformId(platform), encodingId(encoding), format(formatId), language(languageId)
{
}

std::int32_t CmapSubtable::glyphFor(std::uint32_t code) const
{
    if (code < glyphs.size())
        return glyphs[code];
    const auto found = supplementary.find(code);
    if (found != supplementary.end())
        return found->second;
    for (const CmapRange &range : ranges)
        if (cmapRangeHolds(range, code))
            return cmapRangeGlyph(range, code);
    return 0;
}

void CmapSubtable::setMapping(std::uint32_t code, std::int32_t glyph)
{
    glyph &= 0xFFFF;
    if (code > kLastCodePoint)
        return;
    if (code < kBmpCodes) {
        const std::size_t size = code < kByteCodes ? kByteCodes : kBmpCodes;
        if (glyphs.size() < size)
            glyphs.resize(size, 0);
        glyphs[code] = glyph;
        return;
    }
    const bool rangeHasIt = std::any_of(ranges.begin(), ranges.end(), [&](const CmapRange &range) {
        return cmapRangeHolds(range, code) && cmapRangeGlyph(range, code) == glyph;
    });
    if (!rangeHasIt)
        supplementary[code] = glyph;
}

std::int32_t CmapSubtable::nextMapped(std::uint32_t &code) const
{
    for (std::size_t c = code; c < glyphs.size(); ++c)
        if (glyphs[c] != 0) {
            code = static_cast<std::uint32_t>(c);
            return glyphs[c];
        }
    // Past the array the map and the ranges decide; each candidate is the lowest code
    // either could map, checked against the lookup, which gives the map precedence.
    std::uint64_t from = std::max<std::uint64_t>(code, glyphs.size());
    while (from <= kLastCodePoint) {
        std::uint64_t candidate = std::numeric_limits<std::uint64_t>::max();
        const auto entry = supplementary.lower_bound(static_cast<std::uint32_t>(from));
        if (entry != supplementary.end())
            candidate = entry->first;
        for (const CmapRange &range : ranges)
            if (range.endCode >= 0 && static_cast<std::uint64_t>(range.endCode) >= from &&
                (range.sequential || range.glyph != 0))
                candidate = std::min(candidate, std::max<std::uint64_t>(from, std::max(range.startCode, 0)));
        if (candidate > kLastCodePoint)
            return 0;
        const std::int32_t glyph = glyphFor(static_cast<std::uint32_t>(candidate));
        if (glyph != 0) {
            code = static_cast<std::uint32_t>(candidate);
            return glyph;
        }
        from = candidate + 1;
    }
    return 0;
}

bool CmapSubtable::mapsSupplementary() const
{
    std::uint32_t code = kBmpCodes;
    return nextMapped(code) != 0;
}

void CmapSubtable::applyToGlyphs(bm::GlyphVector &glyphList) const
{
    for (std::size_t code = 0; code < glyphs.size(); ++code)
        giveCmapCode(glyphList, glyphs[code], static_cast<std::uint32_t>(code));
    for (const auto &[code, glyph] : supplementary)
        giveCmapCode(glyphList, glyph, code);
    for (const CmapRange &range : ranges) {
        if (!range.sequential || range.startCode < 0 || range.endCode < range.startCode)
            continue;
        for (std::int64_t code = range.startCode; code <= std::min<std::int64_t>(range.endCode, kLastCodePoint); ++code)
            giveCmapCode(glyphList, cmapRangeGlyph(range, static_cast<std::uint32_t>(code)),
                         static_cast<std::uint32_t>(code));
    }
}

bool CmapSubtable::operator<(const CmapSubtable &other) const
{
    return std::tie(platformId, encodingId, language) < std::tie(other.platformId, other.encodingId, other.language);
}

} // namespace ot
