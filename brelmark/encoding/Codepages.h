#pragma once

#include "brelmark/encoding/Codepage.h"

#include <string>
#include <string_view>
#include <vector>

namespace bm {

// The process-wide codepages, in load order until sorted. No two share a name.
class Codepages {
public:
    static Codepages &global();

    std::vector<Codepage> codepages;

    // Reads a ".cpg" file (any letter case); true when a codepage with a new name was added.
    bool loadFile(const std::string &path);
    // Every file below the folder, sub-folders included; false when it cannot be listed.
    bool loadFolder(const std::string &folder);
    // By group then name (ungrouped "IBM..." pages count as group "IBM", other ungrouped
    // pages come last); every index is set to the new position.
    void sort();

    // The name at a position, null when there is none.
    const std::string *codepageAt(int position) const;
    // Exact name match; *position gets its place (-1 when none).
    const Codepage *find(std::string_view name, int *position = nullptr) const;
};

} // namespace bm
