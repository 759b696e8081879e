#include "brelmark/names/SuffixGroups.h"

#include <algorithm>
#include <array>

namespace bm {

namespace {

const std::array<SuffixGroup, 4> &glyphSuffixGroups()
{
    static const std::array<SuffixGroup, 4> groups = {{
        {".smcp", ".sc", ".small", ".c2sc", ".smallcap", ".SC", "small"},
        {".case", ".cap", ".uc", ".caps"},
        {".dnom", ".denominator", ".den", ".denom"},
        {".numr", ".numerator", ".num", ".nominator"},
    }};
    return groups;
}

} // namespace

const SuffixGroup *findSuffixGroup(std::string_view suffix)
{
    for (const SuffixGroup &group : glyphSuffixGroups())
        if (std::find(group.begin(), group.end(), suffix) != group.end())
            return &group;
    return nullptr;
}

} // namespace bm
