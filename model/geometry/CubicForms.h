#pragma once

#include <QPointF>

#include <array>

// Four points of one cubic segment in any of three forms: control points P0..P3,
// power-basis coefficients A0..A3 with B(t) = A0 + A1 t + A2 t^2 + A3 t^3, or the points of
// the curve at t = 0, 1/3, 2/3 and 1.
using CubicRecord = std::array<QPointF, 4>;

CubicRecord bezierToPowerBasis(const CubicRecord &controls);
CubicRecord powerBasisToBezier(const CubicRecord &coefficients);
CubicRecord thirdsToPowerBasis(const CubicRecord &thirds);
CubicRecord powerBasisToThirds(const CubicRecord &coefficients);
