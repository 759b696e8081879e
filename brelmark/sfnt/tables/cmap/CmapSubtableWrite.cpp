#include "brelmark/sfnt/tables/cmap/CmapSubtable.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/tables/cmap/CmapSegments.h"

#include <algorithm>

namespace ot {

namespace {

// Format 6 keeps this many codes at most: ten header bytes and two per code in 65,535.
constexpr std::size_t kFormat6MaxEntries = (0xFFFF - 10) / 2;

// The segments up to 0xFFFF: the stored ones, or those of the array for a subtable
// read from a file (whose mapping is held in the array alone).
std::vector<CmapRange> cmapSegmentsOf(const CmapSubtable &subtable)
{
    std::vector<CmapRange> segments;
    for (const CmapRange &range : subtable.ranges)
        if (range.endCode <= 0xFFFF)
            segments.push_back(range);
    if (segments.empty())
        return cmapFormat4Segments(subtable.glyphs);
    return segments;
}

void writeCmapFormat4(const BinaryStream &s, const CmapSubtable &subtable)
{
    const std::vector<CmapRange> segments = cmapFittingFormat4Segments(cmapSegmentsOf(subtable));
    const auto segCount = static_cast<std::uint16_t>(segments.size());
    std::uint16_t entrySelector = 0;
    while ((2u << entrySelector) <= segCount)
        ++entrySelector;
    const auto searchRange = static_cast<std::uint16_t>(2u << entrySelector);
    s.writeUInt16(4);
    s.writeUInt16(static_cast<std::uint16_t>(subtable.length));
    s.writeUInt16(static_cast<std::uint16_t>(subtable.language));
    s.writeUInt16(static_cast<std::uint16_t>(2 * segCount));
    s.writeUInt16(searchRange);
    s.writeUInt16(entrySelector);
    s.writeUInt16(static_cast<std::uint16_t>(2 * segCount - searchRange));
    for (const CmapRange &segment : segments)
        s.writeUInt16(static_cast<std::uint16_t>(segment.endCode));
    s.writeUInt16(0);
    for (const CmapRange &segment : segments)
        s.writeUInt16(static_cast<std::uint16_t>(segment.startCode));
    for (const CmapRange &segment : segments)
        s.writeUInt16(segment.glyphArray.empty() ? static_cast<std::uint16_t>(segment.glyph - segment.startCode) : 0);
    std::size_t arrayGlyphs = 0;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        if (segments[k].glyphArray.empty()) {
            s.writeUInt16(0);
            continue;
        }
        // From this idRangeOffset field to the segment's first glyph in the arrays.
        s.writeUInt16(static_cast<std::uint16_t>((arrayGlyphs + segCount - k) * 2));
        arrayGlyphs += segments[k].glyphArray.size();
    }
    for (const CmapRange &segment : segments)
        for (const std::uint16_t glyph : segment.glyphArray)
            s.writeUInt16(glyph);
}

void writeCmapFormat6(const BinaryStream &s, const CmapSubtable &subtable)
{
    const std::vector<std::int32_t> &glyphs = subtable.glyphs;
    const auto first = std::find_if(glyphs.begin(), glyphs.end(), [](std::int32_t g) { return g != 0; });
    const auto last = std::find_if(glyphs.rbegin(), glyphs.rend(), [](std::int32_t g) { return g != 0; });
    std::size_t firstCode = 0;
    std::size_t count = 0;
    if (first != glyphs.end()) {
        firstCode = static_cast<std::size_t>(first - glyphs.begin());
        const std::size_t lastCode = glyphs.size() - 1 - static_cast<std::size_t>(last - glyphs.rbegin());
        count = std::min(lastCode - firstCode + 1, kFormat6MaxEntries);
    }
    s.writeUInt16(6);
    s.writeUInt16(static_cast<std::uint16_t>(subtable.length));
    s.writeUInt16(static_cast<std::uint16_t>(subtable.language));
    s.writeUInt16(static_cast<std::uint16_t>(firstCode));
    s.writeUInt16(static_cast<std::uint16_t>(count));
    for (std::size_t code = firstCode; code < firstCode + count; ++code)
        s.writeUInt16(static_cast<std::uint16_t>(glyphs[code]));
}

void writeCmapFormat12(const BinaryStream &s, const CmapSubtable &subtable)
{
    const std::vector<CmapRange> groups =
        subtable.ranges.empty() ? cmapSequentialGroups(subtable.glyphs, subtable.supplementary) : subtable.ranges;
    s.writeUInt16(12);
    s.writeUInt16(0);
    s.writeUInt32(subtable.length);
    s.writeUInt32(subtable.language);
    s.writeUInt32(static_cast<std::uint32_t>(groups.size()));
    for (const CmapRange &group : groups) {
        s.writeUInt32(static_cast<std::uint32_t>(group.startCode));
        s.writeUInt32(static_cast<std::uint32_t>(group.endCode));
        s.writeUInt32(static_cast<std::uint32_t>(group.glyph));
    }
}

} // namespace

bool CmapSubtable::writable() const { return format == 4 || format == 6 || format == 10 || format == 12; }

void CmapSubtable::write(const BinaryStream &stream) const
{
    if (format == 4)
        writeCmapFormat4(stream, *this);
    else if (format == 6)
        writeCmapFormat6(stream, *this);
    else if (format == 10 || format == 12)
        writeCmapFormat12(stream, *this);
}

void CmapSubtable::writeLength(const BinaryStream &stream, std::uint32_t tableStart) const
{
    const std::streamoff body = std::streamoff{tableStart} + offset;
    if (format == 4 || format == 6) {
        stream.seekOut(body + 2);
        stream.writeUInt16(static_cast<std::uint16_t>(length));
    } else if (format == 10 || format == 12) {
        stream.seekOut(body + 4);
        stream.writeUInt32(length);
    }
}

bool CmapSubtable::format4Overflows() const
{
    std::vector<CmapRange> segments = cmapSegmentsOf(*this);
    if (segments.empty() || segments.back().endCode != 0xFFFF)
        segments.push_back({0xFFFF, 0xFFFF, 0, true, {}});
    return cmapFormat4Size(segments) > 0xFFFF;
}

} // namespace ot
