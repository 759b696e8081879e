#include "brelmark/sfnt/tables/cff/CffPredefinedCharsets.h"

#include <initializer_list>
#include <utility>

namespace ot {

namespace {

using SidRun = std::pair<std::uint16_t, std::uint16_t>; // first and last SID, inclusive

std::vector<std::uint16_t> sidsOfRuns(std::initializer_list<SidRun> runs)
{
    std::vector<std::uint16_t> sids{0};
    for (const SidRun &run : runs)
        for (std::uint32_t sid = run.first; sid <= run.second; ++sid)
            sids.push_back(static_cast<std::uint16_t>(sid));
    return sids;
}

} // namespace

std::vector<std::uint16_t> predefinedCffCharset(std::uint32_t which)
{
    switch (which) {
    case 0:
        return sidsOfRuns({{1, 228}});
    case 1:
        return sidsOfRuns({{1, 1},     {229, 238}, {13, 15},   {99, 99},   {239, 248}, {27, 28},
                           {249, 266}, {109, 110}, {267, 318}, {158, 158}, {155, 155}, {163, 163},
                           {319, 326}, {150, 150}, {164, 164}, {169, 169}, {327, 378}});
    case 2:
        return sidsOfRuns({{1, 1},     {231, 232}, {235, 238}, {13, 15},   {99, 99},   {239, 248},
                           {27, 28},   {249, 251}, {253, 266}, {109, 110}, {267, 270}, {272, 272},
                           {300, 302}, {305, 305}, {314, 315}, {158, 158}, {155, 155}, {163, 163},
                           {320, 326}, {150, 150}, {164, 164}, {169, 169}, {327, 346}});
    default:
        return {};
    }
}

} // namespace ot
