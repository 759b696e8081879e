#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

// The ten PANOSE digits in table order.
struct Panose {
    std::array<std::uint16_t, 10> values{};

    void clear() { values.fill(0); }
    // The ten values as unsigned decimals separated by single blanks.
    std::string toText() const;
    // Reads up to ten unsigned decimals separated by blanks, as C's " %hu" does, and
    // answers how many were read; values not read keep their contents.
    int parse(std::string_view text);
};

} // namespace bm
