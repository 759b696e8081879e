#pragma once

#include "brelmark/geometry/blending/BlendSampling.h"
#include "brelmark/geometry/curves/Rect.h"

#include <utility>
#include <vector>

namespace bm {

// Largest grid the path finders accept: three arrays of doubles this size at most.
constexpr double kBlendGridCellLimit = 1000000.0;

using BlendPathPair = std::pair<int, int>;

// Cheapest monotone path through a grid of sizeA x sizeB cells, searched in a band around
// the diagonal (dynamic time warping). Cell (a, b) lives at index a + b * sizeA.
class PathFinder {
public:
    int sizeA = 0;
    int sizeB = 0;
    std::vector<BlendPathPair> path; // from (0, 0) to (sizeA - 1, sizeB - 1)
    double totalCost = 0;
    int pathLength = 0;
    std::vector<double> accumulated; // -1: unreached
    std::vector<double> stepCosts;   // -1: not computed

    // The cost of entering cell (a, b).
    virtual double cost(int a, int b) = 0;
    // Needs accumulated and stepCosts sized sizeA * sizeB.
    double find();

protected:
    ~PathFinder() = default;

private:
    void relax(double value, int x, int y);
    void processCell(int x, int y);
    void walkBack();
};

// Matches the samples of two closed contours: which point of A corresponds to which of B.
class BlendPathFinder : public PathFinder {
public:
    BlendSamples samplesA, samplesB;
    BlendSegments segmentsA, segmentsB;
    std::vector<int> nodeSamplesA, nodeSamplesB;
    Rect boundsA, boundsB;
    Point scaleA{1, 1}, scaleB{1, 1};
    int startOffset = 0;
    std::vector<double> pairCosts; // -1: not computed; indexed by the real B sample

    // Segments and samples both contours and allocates the grid; false when a contour has no
    // nodes or length, or when the grid would exceed kBlendGridCellLimit.
    bool prepare(const Contour &a, const Contour &b);
    void measureBounds();
    double pairCost(int a, int b);
    double cost(int a, int b) override;
    // Tries every node of B as its start and keeps the cheapest path, then rotates B's
    // samples so that the path's B indices refer to them.
    void searchStartPoint();
    void rotateSamplesB(int offset);

private:
    Point normalisedA(const BlendSample &s) const;
    Point normalisedB(const BlendSample &s) const;
};

} // namespace bm
