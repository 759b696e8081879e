#include "brelmark/sfnt/tables/metrics/HeadDate.h"

#include <limits>

namespace ot {

HeadDate headDateNow() { return static_cast<HeadDate>(std::time(nullptr)) + kSecondsFrom1904To1970; }

bool headDateToLocalTime(HeadDate date, std::tm &out)
{
    if (date < std::numeric_limits<HeadDate>::min() + kSecondsFrom1904To1970)
        return false;
    const HeadDate unixSeconds = date - kSecondsFrom1904To1970;
    if (unixSeconds < std::numeric_limits<std::time_t>::min() ||
        unixSeconds > std::numeric_limits<std::time_t>::max())
        return false;
    const auto seconds = static_cast<std::time_t>(unixSeconds);
#ifdef _WIN32
    return localtime_s(&out, &seconds) == 0;
#else
    return localtime_r(&seconds, &out) != nullptr;
#endif
}

bool headDateFromLocalTime(const std::tm &local, HeadDate &out)
{
    std::tm copy = local;
    const std::time_t seconds = std::mktime(&copy);
    if (seconds == static_cast<std::time_t>(-1))
        return false;
    out = static_cast<HeadDate>(seconds) + kSecondsFrom1904To1970;
    return true;
}

} // namespace ot
