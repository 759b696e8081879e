#pragma once

#include <string_view>

namespace bm {

// The order of the codepage and encoding lists: grouped records first, by group; then
// by name. Byte-wise comparisons throughout.
inline bool comesBeforeInList(std::string_view groupA, std::string_view nameA, std::string_view groupB,
                              std::string_view nameB)
{
    if (groupA != groupB) {
        if (groupA.empty() || groupB.empty())
            return groupB.empty();
        return groupA < groupB;
    }
    return nameA < nameB;
}

} // namespace bm
