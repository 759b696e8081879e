#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

// A named span of Unicode values. A heading opens a group; the members after it
// belong to it.
struct UnicodeRange {
    std::string name;
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool heading = false;
};

// The process-wide named ranges, in file order, read once from "uranges.dat".
class UnicodeRanges {
public:
    static UnicodeRanges &global();

    std::vector<UnicodeRange> ranges;

    // False when ranges are loaded already, or the file cannot be read or lacks the header.
    bool load(const std::string &path);
    // The first range with the name; a heading is known by the text after its first word.
    int indexOf(std::string_view name) const;

private:
    void readLine(std::string_view line);
};

} // namespace bm
