#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <cstdint>
#include <ctime>

namespace ot {

namespace {

constexpr std::int64_t kHeadSecondsPerDay = 86400;
// Years the calendar fields can hold without overflow; dates outside stay unconverted.
constexpr std::int64_t kHeadLatestYear = 9999;

// Days since 1970-01-01 as a civil date of the proleptic Gregorian calendar.
void civilFromDays(std::int64_t days, std::int64_t &year, std::int32_t &month, std::int32_t &day)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<std::int32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<std::int32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

bool isLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The UTC calendar time of a head date (seconds since 1904-01-01); false for dates whose
// year lies outside 1904..9999, which a damaged header can hold.
bool headDateToUtc(HeadDate date, std::tm &out)
{
    if (date < 0)
        return false;
    const std::int64_t seconds = date - kSecondsFrom1904To1970;
    std::int64_t days = seconds / kHeadSecondsPerDay;
    std::int64_t rest = seconds % kHeadSecondsPerDay;
    if (rest < 0) {
        rest += kHeadSecondsPerDay;
        --days;
    }
    std::int64_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    civilFromDays(days, year, month, day);
    if (year > kHeadLatestYear)
        return false;
    static const int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::tm result{};
    result.tm_year = static_cast<int>(year - 1900);
    result.tm_mon = month - 1;
    result.tm_mday = day;
    result.tm_hour = static_cast<int>(rest / 3600);
    result.tm_min = static_cast<int>(rest % 3600 / 60);
    result.tm_sec = static_cast<int>(rest % 60);
    // 1970-01-01 was a Thursday.
    result.tm_wday = static_cast<int>(((days % 7) + 11) % 7);
    result.tm_yday = kDaysBeforeMonth[month - 1] + day - 1 + (month > 2 && isLeapYear(year) ? 1 : 0);
    out = result;
    return true;
}

} // namespace

void resetFontForImport(ImportContext &context) { context.font->initTimes(); }

void applyHeadFlagsAndDates(ImportContext &context)
{
    const tHead &head = *findTable<tHead>(*context.file, "head");
    context.style->flags.headFlags = head.flags;
    headDateToUtc(head.created, context.font->created);
    headDateToUtc(head.modified, context.font->modified);
}

} // namespace ot
