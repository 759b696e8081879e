#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bm {

// First and last point index of one contour.
struct TrueTypeContourRange {
    std::size_t first = 0;
    std::size_t last = 0;
};

// The contours that can be read safely: an end index below the previous contour's end or
// at or beyond the point count marks a malformed contour, which is skipped.
inline std::vector<TrueTypeContourRange> trueTypeContourRanges(const std::vector<std::uint16_t> &endpoint,
                                                              std::size_t pointCount)
{
    std::vector<TrueTypeContourRange> ranges;
    ranges.reserve(endpoint.size());
    std::size_t first = 0;
    for (const std::uint16_t end : endpoint) {
        if (end < first || end >= pointCount)
            continue;
        ranges.push_back({first, end});
        first = std::size_t(end) + 1;
    }
    return ranges;
}

} // namespace bm
