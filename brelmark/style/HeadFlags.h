#pragma once

#include <cstdint>

namespace bm {

// The flags word of the head table, one member per bit that has a meaning (bit 6 has
// none; bits 14 and 15 are ignored).
struct HeadFlags {
    bool baselineAtZero = false;           // bit 0
    bool lsbAtZero = false;                // bit 1
    bool instructionsDependOnSize = false; // bit 2
    bool forceIntegerPpem = false;         // bit 3
    bool instructionsAlterWidth = false;   // bit 4
    bool lossless = false;                 // bit 11
    bool converted = false;                // bit 12
    bool clearTypeOptimized = false;       // bit 13
    bool vertical = false;                 // bit 5
    bool linguisticLayout = false;         // bit 7
    bool metamorphosis = false;            // bit 8
    bool strongRightToLeft = false;        // bit 9
    bool indicRearrangement = false;       // bit 10

    void setFromBits(std::uint16_t bits);
    std::uint16_t toBits() const;
};

} // namespace bm
