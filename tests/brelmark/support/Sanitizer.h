#pragma once

#include <cstdlib>
#include <string>

namespace bmtest {

// Whether ots-sanitize accepts the font file; true where it is not installed.
inline bool sanitizerAccepts(const std::string &path)
{
    if (std::system("command -v ots-sanitize > /dev/null 2>&1") != 0)
        return true;
    const std::string command = "ots-sanitize '" + path + "' > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

} // namespace bmtest
