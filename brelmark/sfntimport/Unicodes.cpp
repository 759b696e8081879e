#include "brelmark/charsets/CodepageMap.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/cmap/Cmap.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ot {

namespace {

constexpr int kMacRomanCodepage = 9;

// The Unicode values the subtables give, gathered first and added per glyph at the end:
// a glyph given every code point (a last-resort font) must not pay a search of its list
// for each one.
class ImportUnicodeGrants {
public:
    explicit ImportUnicodeGrants(ImportContext &context) : context_(context) {}

    void give(std::int64_t id, std::uint32_t code)
    {
        if (id > 0 && id < context_.glyphCount() && context_.glyph(static_cast<std::int32_t>(id)))
            grants_.emplace_back(static_cast<std::int32_t>(id), static_cast<std::int32_t>(code));
    }

    // Each glyph's values in the order given, once, after those it had.
    void apply()
    {
        std::stable_sort(grants_.begin(), grants_.end(),
                         [](const Grant &a, const Grant &b) { return a.first < b.first; });
        for (auto first = grants_.begin(); first != grants_.end();) {
            const auto last = std::find_if(first, grants_.end(), [&](const Grant &g) { return g.first != first->first; });
            std::vector<std::int32_t> &unicodes = context_.glyph(first->first)->unicodes;
            std::unordered_set<std::int32_t> present(unicodes.begin(), unicodes.end());
            for (auto grant = first; grant != last; ++grant)
                if (present.insert(grant->second).second)
                    unicodes.push_back(grant->second);
            first = last;
        }
        grants_.clear();
    }

private:
    using Grant = std::pair<std::int32_t, std::int32_t>;
    ImportContext &context_;
    std::vector<Grant> grants_;
};

std::int64_t importRangeGlyph(const CmapRange &range, std::uint32_t code)
{
    const std::uint32_t index = code - static_cast<std::uint32_t>(range.startCode);
    if (!range.glyphArray.empty())
        return index < range.glyphArray.size() ? range.glyphArray[index] : 0;
    if (!range.sequential)
        return range.glyph;
    return std::int64_t{range.glyph} + index;
}

// The runs in order of their first code; a code that runs overlap on is given once (by
// the run that starts first), so a file of overlapping runs costs no more than one pass
// over the code points.
void importApplyRanges(ImportUnicodeGrants &grants, const std::vector<CmapRange> &ranges)
{
    std::vector<std::size_t> order(ranges.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ranges[a].startCode < ranges[b].startCode; });
    std::int64_t next = 0; // the first code no run has given yet
    for (const std::size_t i : order) {
        const CmapRange &range = ranges[i];
        const std::int64_t last = std::min<std::int64_t>(range.endCode, kLastCodePoint);
        for (std::int64_t code = std::max<std::int64_t>(range.startCode, next); code <= last; ++code)
            grants.give(importRangeGlyph(range, static_cast<std::uint32_t>(code)), static_cast<std::uint32_t>(code));
        next = std::max(next, last + 1);
    }
}

void importApplySubtable(ImportUnicodeGrants &grants, const CmapSubtable &subtable)
{
    for (std::size_t code = 0; code < subtable.glyphs.size(); ++code)
        grants.give(subtable.glyphs[code], static_cast<std::uint32_t>(code));
    for (const auto &[code, id] : subtable.supplementary)
        grants.give(id, code);
    importApplyRanges(grants, subtable.ranges);
}

// Applies the subtable when there is one; answers whether it did.
bool importApplyIfAny(ImportUnicodeGrants &grants, const CmapSubtable *subtable)
{
    if (subtable)
        importApplySubtable(grants, *subtable);
    return subtable != nullptr;
}

// The Macintosh Roman subtable: each code's glyph gets the code's Unicode value.
void importApplyMacRoman(ImportUnicodeGrants &grants, const CmapSubtable &subtable)
{
    const bm::CodepageMap *macRoman = bm::codepageMap(kMacRomanCodepage);
    for (int code = 0; code < 256; ++code) {
        const std::int32_t value = bm::CodepageMap::unicodeAt(macRoman, code);
        if (value != -1 && value != 0xFFFF)
            grants.give(subtable.glyphFor(static_cast<std::uint32_t>(code)), static_cast<std::uint32_t>(value));
    }
}

// Which subtables apply, in order of preference; answers whether any did.
bool importApplyPreferred(ImportUnicodeGrants &grants, const tCmap &cmap)
{
    const bool bmp = importApplyIfAny(grants, cmap.findSubtable(3, 1, 4, -1));
    if (importApplyIfAny(grants, cmap.findSubtable(3, 10, 12, -1)) || bmp)
        return true;
    // Only the first Unicode-platform subtable is considered, unless it holds variation sequences.
    const CmapSubtable *unicode = cmap.findSubtable(0, -1, -1, -1);
    return unicode && unicode->format != 14 && importApplyIfAny(grants, unicode);
}

} // namespace

void readUnicodes(ImportContext &context)
{
    const tCmap *cmap = findReadTable<tCmap>(*context.file, "cmap");
    if (!cmap)
        return;
    ImportUnicodeGrants grants(context);
    const bool applied = importApplyPreferred(grants, *cmap);
    context.style->coding.symbol = false;
    if (!applied) {
        if (importApplyIfAny(grants, cmap->findSubtable(3, 0, -1, -1)))
            context.style->coding.symbol = true;
        else if (const CmapSubtable *macRoman = cmap->findSubtable(1, 0, -1, -1))
            importApplyMacRoman(grants, *macRoman);
    }
    grants.apply();
}

} // namespace ot
