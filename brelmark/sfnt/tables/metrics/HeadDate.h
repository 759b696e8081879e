#pragma once

#include <cstdint>
#include <ctime>

namespace ot {

// head dates are kept as the file stores them, seconds since 1904-01-01 00:00 UTC, so a
// read and a write never move them; calendar times exist only for display and input.
using HeadDate = std::int64_t;

constexpr HeadDate kSecondsFrom1904To1970 = 2082844800;

HeadDate headDateNow();
// Local calendar time of the date; false when the platform cannot represent it.
bool headDateToLocalTime(HeadDate date, std::tm &out);
// The date of a local calendar time (daylight saving as the field says, or looked up
// when it is negative); false when the time cannot be converted.
bool headDateFromLocalTime(const std::tm &local, HeadDate &out);

} // namespace ot
