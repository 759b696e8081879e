#pragma once

#include <string>

namespace bmtest {

// A path below the repository root (test programs are built with MORVANE_SOURCE_DIR).
inline std::string sourcePath(const std::string &relative)
{
    return std::string(MORVANE_SOURCE_DIR) + "/" + relative;
}

} // namespace bmtest
