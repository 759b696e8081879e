#include "brelmark/sfnt/tables/cff/Cff.h"

namespace ot {

tCff::tCff() : data(std::make_unique<CffTableData>())
{
    state = TableState::Created;
    data->table = this;
    for (std::int32_t sid = 0; sid < kCffStandardStringCount; ++sid)
        data->sidByName.emplace(cffStandardString(sid), sid);
}

tCff::~tCff() = default;

void tCff::setUseCffBuilder(bool flag)
{
    data->useCffBuilder = flag;
}

void tCff::setAutohinter(void *autohinter)
{
    data->autohinter = autohinter;
}

std::string CffTableData::stringForSid(std::int32_t sid) const
{
    if (sid < kCffStandardStringCount)
        return cffStandardString(sid);
    return strings.entryString(static_cast<std::size_t>(sid - kCffStandardStringCount));
}

std::int32_t CffTableData::sidForString(const std::string &text)
{
    if (text.empty())
        return -1;
    const auto known = sidByName.find(text);
    if (known != sidByName.end())
        return known->second;
    const auto sid = static_cast<std::int32_t>(kCffStandardStringCount + strings.count());
    strings.appendString(text);
    sidByName.emplace(text, sid);
    return sid;
}

} // namespace ot
