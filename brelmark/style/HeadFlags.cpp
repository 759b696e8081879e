#include "brelmark/style/HeadFlags.h"

#include <array>
#include <utility>

namespace bm {

namespace {

// Each member with its bit, in member order.
using HeadFlagBit = std::pair<bool HeadFlags::*, int>;
constexpr std::array<HeadFlagBit, 13> kHeadFlagBits{{
    {&HeadFlags::baselineAtZero, 0},
    {&HeadFlags::lsbAtZero, 1},
    {&HeadFlags::instructionsDependOnSize, 2},
    {&HeadFlags::forceIntegerPpem, 3},
    {&HeadFlags::instructionsAlterWidth, 4},
    {&HeadFlags::lossless, 11},
    {&HeadFlags::converted, 12},
    {&HeadFlags::clearTypeOptimized, 13},
    {&HeadFlags::vertical, 5},
    {&HeadFlags::linguisticLayout, 7},
    {&HeadFlags::metamorphosis, 8},
    {&HeadFlags::strongRightToLeft, 9},
    {&HeadFlags::indicRearrangement, 10},
}};

} // namespace

void HeadFlags::setFromBits(std::uint16_t bits)
{
    for (const auto &[member, bit] : kHeadFlagBits)
        this->*member = (bits >> bit) & 1;
}

std::uint16_t HeadFlags::toBits() const
{
    unsigned bits = 0;
    for (const auto &[member, bit] : kHeadFlagBits)
        if (this->*member)
            bits |= 1u << bit;
    return static_cast<std::uint16_t>(bits);
}

} // namespace bm
