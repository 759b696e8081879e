#pragma once

#include <cstdint>
#include <map>

namespace bm {

class Style;

// Metric values gathered by a format reader and applied to a style in one go. The
// identifiers are the readers' own, not those of the metrics block's transfer stream.
struct MetricValues {
    enum Id : std::int32_t {
        ascender = 0,
        descender = 1,
        lineGap = 2,
        safeTop = 3,
        safeBottom = 4,
        capsHeight = 5,
        xHeight = 6,
        width = 7,
        weight = 8,
        italicAngle = 9,
        underlinePosition = 10,
        underlineThickness = 11,
    };

    double upm = 1000;
    std::map<std::int32_t, double> values;

    // Resets the style's metrics to the defaults for upm (curve tension, width and weight
    // kept), then stores the values in identifier order; unknown identifiers are ignored.
    void applyTo(Style &style) const;
};

} // namespace bm
