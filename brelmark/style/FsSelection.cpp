#include "brelmark/style/FsSelection.h"

#include <array>

namespace bm {

namespace {
// Members in bit order.
constexpr std::array<bool FsSelection::*, 10> kFsSelectionMembers{
    &FsSelection::italic,   &FsSelection::underscore,     &FsSelection::negative, &FsSelection::outlined,
    &FsSelection::strikeout, &FsSelection::bold,          &FsSelection::regular,  &FsSelection::useTypoMetrics,
    &FsSelection::wws,      &FsSelection::oblique,
};
} // namespace

void FsSelection::setDefaults()
{
    setFromBits(0);
    useTypoMetrics = true;
}

void FsSelection::setFromBits(std::uint16_t bits)
{
    for (std::size_t i = 0; i < kFsSelectionMembers.size(); ++i)
        this->*kFsSelectionMembers[i] = (bits >> i) & 1;
}

std::uint16_t FsSelection::toBits() const
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < kFsSelectionMembers.size(); ++i)
        if (this->*kFsSelectionMembers[i])
            bits |= 1u << i;
    return static_cast<std::uint16_t>(bits);
}

} // namespace bm
