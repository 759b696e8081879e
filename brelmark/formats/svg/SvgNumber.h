#pragma once

#include <charconv>
#include <string>

namespace svg {

// Shortest text that reads back to the same double; "-0" prints as "0".
inline std::string svgNumber(double value)
{
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);
    return std::string(buffer, r.ptr);
}

// Like printf's %g: six significant digits.
inline std::string svgNumberG(double value)
{
    char buffer[32];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, std::chars_format::general, 6);
    return std::string(buffer, r.ptr);
}

} // namespace svg
