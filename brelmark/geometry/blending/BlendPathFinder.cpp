#include "brelmark/geometry/blending/BlendPathFinder.h"

#include "brelmark/geometry/contours/Contour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bm {

namespace {

int blendTrunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

void measureSampleBounds(const BlendSamples &samples, Rect &bounds, Point &scale)
{
    bounds = Rect();
    for (const BlendSample &s : samples)
        bounds.include(s.point());
    scale = {1, 1};
    if (!bounds.isValid())
        return;
    if (bounds.x2 - bounds.x1 > 0)
        scale.x = 1000 / (bounds.x2 - bounds.x1);
    if (bounds.y2 - bounds.y1 > 0)
        scale.y = 1000 / (bounds.y2 - bounds.y1);
}

} // namespace

double PathFinder::find()
{
    std::fill(accumulated.begin(), accumulated.end(), -1.0);
    std::fill(stepCosts.begin(), stepCosts.end(), -1.0);
    accumulated[0] = 0;
    const double diagonal = std::sqrt(double(sizeA) * sizeA + double(sizeB) * sizeB);
    const int w = std::max(3, blendTrunc(diagonal) / 8);
    const double alpha = sizeA / diagonal;
    const double beta = sizeB / diagonal;
    const double ratioAB = double(sizeA) / sizeB;
    const double ratioBA = double(sizeB) / sizeA;
    for (int i = 0; i < std::max(sizeA, sizeB); ++i) {
        if (i < sizeB) {
            const int from = blendTrunc((i - w * alpha) * ratioAB - w * beta);
            const int to = blendTrunc((i + w * alpha) * ratioAB + w * beta);
            for (int x = std::max(0, from); x < std::min(i, sizeA) && x <= to; ++x)
                processCell(x, i);
        }
        if (i < sizeA) {
            const int from = blendTrunc((i - w * beta) * ratioBA - w * alpha);
            const int to = blendTrunc((i + w * beta) * ratioBA + w * alpha);
            for (int y = std::max(0, from); y <= std::min(i, sizeB - 1) && y <= to; ++y)
                processCell(i, y);
        }
    }
    if (stepCosts[0] < 0)
        stepCosts[0] = cost(0, 0);
    const double last = accumulated.back();
    totalCost = last < 0 ? std::numeric_limits<double>::infinity() : stepCosts[0] + last;
    walkBack();
    return totalCost;
}

void PathFinder::processCell(int x, int y)
{
    const double value = accumulated[x + y * sizeA];
    // Cells at the rim of the band may never be reached; they have nothing to pass on.
    if (value < 0)
        return;
    const bool right = x < sizeA - 1;
    const bool up = y < sizeB - 1;
    if (right)
        relax(value, x + 1, y);
    if (up)
        relax(value, x, y + 1);
    if (right && up)
        relax(value, x + 1, y + 1);
}

void PathFinder::relax(double value, int x, int y)
{
    const int index = x + y * sizeA;
    if (stepCosts[index] < 0)
        stepCosts[index] = cost(x, y);
    const double candidate = value + stepCosts[index];
    if (accumulated[index] < 0 || accumulated[index] > candidate)
        accumulated[index] = candidate;
}

void PathFinder::walkBack()
{
    path.clear();
    int x = sizeA - 1;
    int y = sizeB - 1;
    path.emplace_back(x, y);
    while (x > 0 || y > 0) {
        if (y == 0) {
            --x;
        } else if (x == 0) {
            --y;
        } else {
            double best = totalCost + 1;
            int nx = -1;
            int ny = -1;
            const double diagonalValue = accumulated[(x - 1) + (y - 1) * sizeA];
            if (diagonalValue >= 0) {
                best = diagonalValue;
                nx = x - 1;
                ny = y - 1;
            }
            const double lower = accumulated[x + (y - 1) * sizeA];
            if (lower >= 0 && best > lower) {
                best = lower;
                nx = x;
                ny = y - 1;
            }
            const double left = accumulated[(x - 1) + y * sizeA];
            if (left >= 0 && best > left) {
                nx = x - 1;
                ny = y;
            }
            if (nx < 0)
                break;
            x = nx;
            y = ny;
        }
        path.emplace_back(x, y);
    }
    std::reverse(path.begin(), path.end());
    pathLength = static_cast<int>(path.size());
}

bool BlendPathFinder::prepare(const Contour &a, const Contour &b)
{
    const double lengthA = a.curveLength();
    const double lengthB = b.curveLength();
    if (a.nodes.empty() || b.nodes.empty() || !(lengthA > 0) || !(lengthB > 0))
        return false;
    if (!contourSegments(a, segmentsA) || !contourSegments(b, segmentsB) || segmentsA.empty()
        || segmentsB.empty())
        return false;
    const double g = lengthA / static_cast<double>(a.nodes.size()) / 3;
    const int stepA = std::max(1, roundHalfAway(g));
    const int stepB = std::max(1, roundHalfAway(lengthB / lengthA * g));
    sampleSegments(segmentsA, samplesA, nodeSamplesA, stepA);
    sampleSegments(segmentsB, samplesB, nodeSamplesB, stepB);
    measureBounds();
    sizeA = static_cast<int>(samplesA.size());
    sizeB = static_cast<int>(samplesB.size());
    if (double(sizeA) * double(sizeB) > kBlendGridCellLimit)
        return false;
    accumulated.assign(std::size_t(sizeA) * sizeB, -1.0);
    stepCosts.assign(accumulated.size(), -1.0);
    return true;
}

void BlendPathFinder::measureBounds()
{
    measureSampleBounds(samplesA, boundsA, scaleA);
    measureSampleBounds(samplesB, boundsB, scaleB);
}

Point BlendPathFinder::normalisedA(const BlendSample &s) const
{
    return {(s.x - boundsA.x1) * scaleA.x, (s.y - boundsA.y1) * scaleA.y};
}

Point BlendPathFinder::normalisedB(const BlendSample &s) const
{
    return {(s.x - boundsB.x1) * scaleB.x, (s.y - boundsB.y1) * scaleB.y};
}

double BlendPathFinder::pairCost(int a, int b)
{
    a = wrapSampleIndex(a, sizeA);
    const int realB = wrapSampleIndex(b + startOffset, sizeB);
    if (pairCosts.empty())
        pairCosts.assign(std::size_t(sizeA) * sizeB, -1.0);
    double &cached = pairCosts[a + std::size_t(realB) * sizeA];
    if (cached == -1.0) {
        const double position =
            kBlendPositionWeight * (normalisedA(samplesA[a]) - normalisedB(samplesB[realB])).len();
        cached = samplePairCost(samplesA, a, samplesB, realB, position);
    }
    return cached;
}

double BlendPathFinder::cost(int a, int b)
{
    double progress = 0;
    if (sizeA > 1 && sizeB > 1) {
        progress = 2 * std::fabs(double(a) / (sizeA - 1) - double(b) / (sizeB - 1));
        if (samplesA[a].isNode() != samplesB[b].isNode())
            progress *= 1.5;
    }
    return pairCost(a, b) + progress;
}

void BlendPathFinder::searchStartPoint()
{
    std::vector<BlendPathPair> bestPath;
    double bestCost = 0;
    int bestOffset = 0;
    bool first = true;
    for (int offset : nodeSamplesB) {
        startOffset = offset;
        const double runCost = find();
        if (first || runCost < bestCost) {
            first = false;
            bestCost = runCost;
            bestOffset = offset;
            bestPath = path;
        }
    }
    path = std::move(bestPath);
    pathLength = static_cast<int>(path.size());
    totalCost = bestCost;
    startOffset = bestOffset;
    rotateSamplesB(bestOffset);
}

void BlendPathFinder::rotateSamplesB(int offset)
{
    if (offset == 0 || samplesB.empty())
        return;
    std::rotate(samplesB.begin(), samplesB.begin() + wrapSampleIndex(offset, sizeB), samplesB.end());
}

} // namespace bm
