#pragma once

#include <cstdint>

namespace bm {

// One range of the gasp table: the behaviour up to a size.
struct GaspRecord {
    std::uint16_t rangeMaxPPEM = 1;
    bool DOGRAY = false;              // 0x2
    bool GRIDFIT = false;             // 0x1
    bool SYMMETRIC_GRIDFIT = false;   // 0x4
    bool SYMMETRIC_SMOOTHING = false; // 0x8

    void reset() { *this = GaspRecord(); }
    void setBehavior(std::uint16_t bits);
    std::uint16_t behavior() const;
};

} // namespace bm
