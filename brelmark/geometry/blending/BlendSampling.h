#pragma once

#include "brelmark/geometry/curves/Curve.h"

#include <vector>

namespace bm {

class Contour;

// A sample of a contour for the blend path finders.
struct BlendSample {
    double x = 0;
    double y = 0;
    double t = 0;    // 1.0 marks a node sample (the end node of its segment)
    int segment = 0; // index of the segment the sample lies on

    Point point() const { return {x, y}; }
    bool isNode() const { return t == 1.0; }
};

using BlendSamples = std::vector<BlendSample>;
using BlendSegments = std::vector<Curve>;

// The cubic segments of the contour read as closed from its first node; false, with
// segments untouched, when the contour has no nodes.
bool contourSegments(const Contour &contour, BlendSegments &segments);

// Samples the segments about every step units (node samples plus at least one interior
// sample per segment); segments must not be empty.
void sampleSegments(const BlendSegments &segments, BlendSamples &samples, std::vector<int> &nodeSamples,
                    int step);

// Sample index wrapped around a contour of count samples.
int wrapSampleIndex(int index, int count);

// The matching cost of A sample a and B sample b (both already wrapped) without the position
// term, which the caller supplies: direction, turning and sort differences; halved when both
// are node samples.
double samplePairCost(const BlendSamples &a, int ia, const BlendSamples &b, int ib, double positionTerm);

// Weight of the normalised position difference in the pair cost.
constexpr double kBlendPositionWeight = 0.005;

// A segment whose four points are the end point of the given one.
inline Curve pointPiece(const Curve &segment)
{
    return {segment.q3, segment.q3, segment.q3, segment.q3};
}

// The piece of a segment from t0 to its end; a point piece once t0 reaches 1.
inline Curve pieceToEnd(const Curve &segment, double t0)
{
    return t0 >= 1 ? pointPiece(segment) : segment.segment(t0, 1);
}

} // namespace bm
