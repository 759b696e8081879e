#pragma once

#include "model/geometry/CoordinateRounding.h"

#include <QPointF>

// How node edits round: half away from zero, only while coordinateRoundingSwitch() is
// on; near-integer snapping works whatever the switch says.
namespace node_rounding {

// Both coordinates half away from zero.
QPointF rounded(const QPointF &point);
// Each coordinate within 1e-5 of a whole number becomes that number.
QPointF snapped(const QPointF &point);

} // namespace node_rounding
