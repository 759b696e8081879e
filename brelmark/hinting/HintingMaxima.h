#pragma once

#include <cstdint>

namespace bm {

// The TrueType maximum-profile values that hinting decides.
struct HintingMaxima {
    std::uint16_t maxZones = 0;
    std::uint16_t maxTwilightPoints = 0;
    std::uint16_t maxStorage = 0;
    std::uint16_t maxFunctionDefs = 0;
    std::uint16_t maxInstructionDefs = 0;
    std::uint16_t maxStackElements = 0;
};

} // namespace bm
