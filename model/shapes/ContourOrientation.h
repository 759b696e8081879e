#pragma once

#include <QPainterPath>

class mvContour;

// Area, direction and nesting of single contours, as the contour order of shape data
// needs them.
namespace contour_orientation {

// The exact signed area of the outline (curves included), positive counter-clockwise
// with y up; an open contour counts as closed by the chord from its last node to its first.
double signedArea(const mvContour &contour);
// The outline as a path, closed when the contour is.
QPainterPath outlinePath(const mvContour &contour);
// Whether the outer contour's outline holds the inner one or crosses it (one that holds
// the outer does not count).
bool containsOrCuts(const mvContour &outer, const mvContour &inner);
// The node order is reversed; a closed contour keeps its first node first.
void reverse(const mvContour &contour);

} // namespace contour_orientation
