#pragma once

#include "model/contours/CurveEx.h"

class mvContour;

// Cuts a contour's nodes into segments in contour order and hands each to the callback as a
// CurveEx: points, leftIdx (the node that ended the previous segment), rightIdx (the node
// ending this one; the node count for the closing segment of a closed contour) and paramT.
// An implied on-curve point between two off-curve nodes ends a quadratic at the second one.
using SegmentCallback = void (*)(const CurveEx &segment, void *context);
void walkContourSegments(const mvContour &contour, SegmentCallback callback, void *context);

template <class Visit> void forEachContourSegment(const mvContour &contour, Visit &&visit)
{
    walkContourSegments(
        contour, [](const CurveEx &segment, void *context) { (*static_cast<Visit *>(context))(segment); }, &visit);
}

// The segment parameter t of an extended parameter (node index of the segment's start plus
// the position within it).
double contourExToT(const mvContour &contour, double ex);
