#pragma once

#include "model/contours/Contour.h"

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// Outline queries the shape handles need of single contours: curve segments in node
// order, exact signed area, point containment and reversal of the drawing direction.
namespace contour_orientation {

QVector<CurveEx> segmentsOf(const mvContour &contour);
// Exact for lines, quadratics and cubics; positive for a counter-clockwise outline in a
// y-up space. An open contour counts as closed by a straight line.
double signedArea(const mvContour &contour);
bool isPositive(const mvContour &contour);
QPainterPath outlinePath(const mvContour &contour);
// Non-zero winding, so a loop of a self-crossing contour counts as inside.
bool containsPoint(const mvContour &contour, const QPointF &point);
// A closed contour keeps its first node; an open one swaps its ends.
void reverse(const mvContour &contour);

} // namespace contour_orientation
