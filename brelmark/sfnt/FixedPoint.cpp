#include "brelmark/sfnt/FixedPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bm {

std::int16_t toF2Dot14(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(std::round(x * 16384.0), lowest, highest));
}

double fromF2Dot14(std::int16_t value) { return value / 16384.0; }

std::int32_t toFixed(double x)
{
    if (std::isnan(x))
        return 0;
    // Scaling by 2^16 is exact, and its floor is floor(x) shifted left with the truncated
    // fraction below it: no shift of a negative value, no fraction that rounds up to 1.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::floor(x * 65536.0), lowest, highest));
}

} // namespace bm
