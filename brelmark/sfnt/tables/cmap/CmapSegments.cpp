#include "brelmark/sfnt/tables/cmap/CmapSegments.h"

namespace ot {

namespace {

constexpr std::int32_t kLastBmpCode = 0xFFFF;
constexpr std::size_t kFormat4Limit = 0xFFFF;
constexpr std::size_t kFormat4Header = 16; // seven u16 fields and the reserved pad
constexpr std::size_t kSegmentBytes = 8;   // endCode, startCode, idDelta, idRangeOffset
constexpr std::int32_t kMinDeltaRun = 9;

std::int32_t cmapGlyphAt(const std::vector<std::int32_t> &glyphs, std::int32_t code)
{
    return static_cast<std::size_t>(code) < glyphs.size() ? glyphs[static_cast<std::size_t>(code)] : 0;
}

CmapRange cmapFinalSegment() { return {kLastBmpCode, kLastBmpCode, 0, true, {}}; }

std::size_t cmapSegmentBytes(const CmapRange &segment) { return kSegmentBytes + 2 * segment.glyphArray.size(); }

} // namespace

std::vector<CmapRange> cmapFormat4Segments(const std::vector<std::int32_t> &glyphs)
{
    std::vector<CmapRange> segments;
    std::int32_t code = 0;
    while (code <= kLastBmpCode) {
        if (cmapGlyphAt(glyphs, code) == 0) {
            ++code;
            continue;
        }
        const std::int32_t start = code;
        std::int32_t last = start;
        while (last < kLastBmpCode && cmapGlyphAt(glyphs, last + 1) == cmapGlyphAt(glyphs, last) + 1)
            ++last;
        const bool deltaRun = last - start + 1 >= kMinDeltaRun;
        if (!deltaRun) {
            last = start;
            while (last < kLastBmpCode && cmapGlyphAt(glyphs, last + 1) != 0)
                ++last;
        }
        CmapRange segment{start, last, cmapGlyphAt(glyphs, start), true, {}};
        if (!deltaRun && last > start)
            for (std::int32_t c = start; c <= last; ++c)
                segment.glyphArray.push_back(static_cast<std::uint16_t>(cmapGlyphAt(glyphs, c)));
        segments.push_back(std::move(segment));
        code = last + 1;
    }
    if (segments.empty() || segments.back().endCode != kLastBmpCode)
        segments.push_back(cmapFinalSegment());
    return segments;
}

std::vector<CmapRange> cmapSequentialGroups(const std::vector<std::int32_t> &glyphs,
                                            const std::map<std::uint32_t, std::int32_t> &supplementary)
{
    std::vector<CmapRange> groups;
    const auto add = [&](std::int32_t code, std::int32_t glyph) {
        if (!groups.empty()) {
            CmapRange &last = groups.back();
            if (code == last.endCode + 1 && glyph == last.glyph + (last.endCode - last.startCode + 1)) {
                last.endCode = code;
                return;
            }
        }
        groups.push_back({code, code, glyph, true, {}});
    };
    for (std::size_t code = 0; code < glyphs.size() && code <= static_cast<std::size_t>(kLastBmpCode); ++code)
        if (glyphs[code] != 0)
            add(static_cast<std::int32_t>(code), glyphs[code]);
    for (const auto &[code, glyph] : supplementary) {
        if (glyph == 0)
            break;
        add(static_cast<std::int32_t>(code), glyph);
    }
    return groups;
}

std::size_t cmapFormat4Size(const std::vector<CmapRange> &segments)
{
    std::size_t size = kFormat4Header;
    for (const CmapRange &segment : segments)
        size += cmapSegmentBytes(segment);
    return size;
}

std::vector<CmapRange> cmapFittingFormat4Segments(std::vector<CmapRange> segments)
{
    if (segments.empty() || segments.back().endCode != kLastBmpCode)
        segments.push_back(cmapFinalSegment());
    if (cmapFormat4Size(segments) <= kFormat4Limit)
        return segments;
    std::vector<CmapRange> kept;
    std::size_t size = kFormat4Header;
    for (CmapRange &segment : segments) {
        // Room stays for the final segment unless this one is it.
        const std::size_t needed = cmapSegmentBytes(segment) + (segment.endCode == kLastBmpCode ? 0 : kSegmentBytes);
        if (size + needed <= kFormat4Limit) {
            size += cmapSegmentBytes(segment);
            kept.push_back(std::move(segment));
            continue;
        }
        const std::size_t room = kFormat4Limit - size;
        if (!segment.glyphArray.empty() && room >= 2 * kSegmentBytes + 2) {
            const std::size_t count = (room - 2 * kSegmentBytes) / 2;
            segment.glyphArray.resize(count);
            segment.endCode = segment.startCode + static_cast<std::int32_t>(count) - 1;
            kept.push_back(std::move(segment));
        }
        break;
    }
    if (kept.empty() || kept.back().endCode != kLastBmpCode)
        kept.push_back(cmapFinalSegment());
    return kept;
}

} // namespace ot
