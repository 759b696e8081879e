#pragma once

#include "brelmark/sfnt/tables/cmap/CmapSubtable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace ot {

// Format 4 segments of the codes up to 0xFFFF, in code order: a run of at least nine
// codes with consecutive glyphs is a delta segment, any other run of mapped codes one
// segment with a glyph array (a single code a delta segment); the last ends at 0xFFFF.
std::vector<CmapRange> cmapFormat4Segments(const std::vector<std::int32_t> &glyphs);

// Groups of consecutive codes with consecutive glyphs, the array first, then the map
// (an entry with glyph 0 ends the scan).
std::vector<CmapRange> cmapSequentialGroups(const std::vector<std::int32_t> &glyphs,
                                            const std::map<std::uint32_t, std::int32_t> &supplementary);

// The bytes a format 4 body of these segments takes.
std::size_t cmapFormat4Size(const std::vector<CmapRange> &segments);

// The segments that fit a format 4 body (at most 65,535 bytes): the lowest codes first,
// the last array segment cut where the room ends, and the 0xFFFF segment at the end.
std::vector<CmapRange> cmapFittingFormat4Segments(std::vector<CmapRange> segments);

} // namespace ot
