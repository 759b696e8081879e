#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

// The first line of a codepage or encoding file: the kind prefix, a decimal number,
// ";" and a name.
struct ResourceHeader {
    bool hasNumber = false; // the text before ";" was a decimal number
    std::int64_t number = 0;
    std::string name;       // without blanks at either end
};

// False unless line begins with prefix, goes on after it and holds a ";" after it.
bool parseResourceHeader(std::string_view line, std::string_view prefix, ResourceHeader &header);

} // namespace bm
