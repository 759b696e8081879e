#pragma once

class mvContour;

// Direction and nesting of single contours, as the contour order of shape data needs them.
namespace contour_orientation {

// Whether the outer contour's outline holds the inner one or crosses it (one that holds
// the outer does not count).
bool containsOrCuts(const mvContour &outer, const mvContour &inner);
// The node order is reversed; a closed contour keeps its first node first.
void reverse(const mvContour &contour);

} // namespace contour_orientation
