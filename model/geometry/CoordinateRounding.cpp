#include "model/geometry/CoordinateRounding.h"

#include <atomic>

namespace coordinateroundingdetail {
std::atomic<bool> roundingOn{true};
} // namespace coordinateroundingdetail

bool coordinateRoundingSwitch()
{
    return coordinateroundingdetail::roundingOn.load(std::memory_order_relaxed);
}

void setCoordinateRoundingSwitch(bool on)
{
    coordinateroundingdetail::roundingOn.store(on, std::memory_order_relaxed);
}

void setCoordinateRoundingFromOption(int option)
{
    setCoordinateRoundingSwitch(option != 0 && option != 2);
}

CoordinateRoundingGuard::CoordinateRoundingGuard(bool on) : previous_(coordinateRoundingSwitch())
{
    setCoordinateRoundingSwitch(on);
}

CoordinateRoundingGuard::~CoordinateRoundingGuard() { setCoordinateRoundingSwitch(previous_); }
