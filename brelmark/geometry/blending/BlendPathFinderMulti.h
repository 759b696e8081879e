#pragma once

#include "brelmark/geometry/blending/BlendSampling.h"
#include "brelmark/geometry/curves/Matrix.h"

#include <random>
#include <vector>

namespace bm {

class Contour;

using BlendTuple = std::vector<int>;

// Cheapest monotone path through a grid with one dimension per master, from the all-zero
// tuple to the last sample of every master.
class PathFinderMulti {
public:
    std::vector<int> sizes;
    int dimensions = 0;
    int cellCount = 0;
    std::vector<double> accumulated; // -1: unreached
    std::vector<double> stepCosts;   // -1: not computed
    std::vector<BlendTuple> path;
    double totalCost = 0;

    virtual ~PathFinderMulti() = default;
    // Sets sizes and allocates the grid; false when it would exceed kBlendGridCellLimit.
    bool allocate(const std::vector<int> &sampleCounts);
    int cellIndex(const BlendTuple &tuple) const;
    // A pseudo-random default; the blend finder supplies the real cost.
    virtual double cost(const BlendTuple &tuple);
    double find();

private:
    std::minstd_rand random_;

    void sweepCell(const BlendTuple &cell, std::vector<bool> &processed);
    void processCell(const BlendTuple &cell);
    void walkBack();
};

// Matches the samples of the corresponding closed contours of several masters.
class BlendPathFinderMulti : public PathFinderMulti {
public:
    std::vector<BlendSamples> samples;
    std::vector<BlendSegments> segments;
    std::vector<std::vector<int>> nodeSamples;
    std::vector<Matrix> normalisers;
    std::vector<double> tupleCosts; // -1: not computed

    // Segments and samples every contour at its step; false when a contour cannot be read or
    // the grid would exceed kBlendGridCellLimit.
    bool prepare(const std::vector<const Contour *> &contours, const std::vector<double> &steps);
    // Rotates every master after the first to the node that best matches master 0's start.
    void alignStarts();
    double pairCost(int m1, int a, int m2, int b) const;
    double tupleCost(const BlendTuple &tuple);
    double cost(const BlendTuple &tuple) override;
};

// Sampling steps of corresponding contours, about a third of the first one's node spacing
// scaled by each length; false when a contour has no nodes or is shorter than 1 unit.
bool multiMasterSteps(const std::vector<const Contour *> &contours, std::vector<double> &steps);

} // namespace bm
