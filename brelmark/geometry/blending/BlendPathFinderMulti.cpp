#include "brelmark/geometry/blending/BlendPathFinderMulti.h"

#include "brelmark/geometry/blending/BlendPathFinder.h"
#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bm {

namespace {

Matrix sampleNormaliser(const BlendSamples &samples)
{
    Rect bounds;
    for (const BlendSample &s : samples)
        bounds.include(s.point());
    if (!bounds.isValid())
        return Matrix();
    const double sx = bounds.x2 > bounds.x1 ? 1000 / (bounds.x2 - bounds.x1) : 1.0;
    const double sy = bounds.y2 > bounds.y1 ? 1000 / (bounds.y2 - bounds.y1) : 1.0;
    return {sx, 0, 0, sy, -bounds.x1 * sx, -bounds.y1 * sy};
}

} // namespace

bool PathFinderMulti::allocate(const std::vector<int> &sampleCounts)
{
    double product = 1;
    for (int size : sampleCounts)
        product *= size;
    if (product > kBlendGridCellLimit)
        return false;
    sizes = sampleCounts;
    dimensions = static_cast<int>(sizes.size());
    cellCount = static_cast<int>(product);
    accumulated.assign(std::size_t(cellCount), -1.0);
    stepCosts.assign(std::size_t(cellCount), -1.0);
    return true;
}

int PathFinderMulti::cellIndex(const BlendTuple &tuple) const
{
    int index = 0;
    int stride = 1;
    for (int k = 0; k < dimensions; ++k) {
        index += stride * tuple[k];
        stride *= sizes[k];
    }
    return index;
}

double PathFinderMulti::cost(const BlendTuple &tuple)
{
    double spread = 1;
    for (int k = 1; k < dimensions; ++k)
        spread += std::abs(tuple[k] - tuple[k - 1]);
    return double(random_() % 1000) / 1000 * spread;
}

double PathFinderMulti::find()
{
    std::fill(accumulated.begin(), accumulated.end(), -1.0);
    std::fill(stepCosts.begin(), stepCosts.end(), -1.0);
    if (cellCount == 0)
        return totalCost = 0;
    accumulated[0] = 0;
    std::vector<bool> processed(std::size_t(cellCount), false);
    double squares = 0;
    for (int size : sizes)
        squares += double(size) * size;
    const double r = dimensions == 0 || squares == 0 ? 1 : std::sqrt(squares) / std::sqrt(double(dimensions));
    const int w = std::max(6, static_cast<int>(std::trunc(r)) / 4);
    const int maxSize = *std::max_element(sizes.begin(), sizes.end());
    const int masks = 1 << dimensions;
    for (int i = 0; i < maxSize; ++i) {
        for (int j = 1; j < masks; ++j) {
            BlendTuple s(std::size_t(dimensions), 0);
            bool skip = false;
            for (int k = 0; k < dimensions; ++k) {
                s[k] = i < sizes[k] ? i : sizes[k] - 1;
                skip = skip || (i >= sizes[k] && (j & (1 << k)));
            }
            if (skip)
                continue;
            bool swept = false;
            for (int k = 0; k < dimensions; ++k) {
                if (j & (1 << k))
                    continue;
                swept = true;
                const int m = std::min(i, sizes[k]);
                const int bw = std::max(3, static_cast<int>(std::trunc(w * double(sizes[k]) / r)));
                const int end = k == 0 ? m : m + 1;
                for (int l = std::max(0, m - bw); l < end && l < sizes[k]; ++l) {
                    s[k] = l;
                    sweepCell(s, processed);
                }
            }
            // With every dimension fixed the border cell itself is the sweep (one master).
            if (!swept)
                sweepCell(s, processed);
        }
    }
    if (stepCosts[0] < 0)
        stepCosts[0] = cost(BlendTuple(std::size_t(dimensions), 0));
    const double last = accumulated[std::size_t(cellCount) - 1];
    totalCost = last < 0 ? std::numeric_limits<double>::infinity() : stepCosts[0] + last;
    walkBack();
    return totalCost;
}

void PathFinderMulti::sweepCell(const BlendTuple &cell, std::vector<bool> &processed)
{
    const int index = cellIndex(cell);
    if (processed[std::size_t(index)])
        return;
    processed[std::size_t(index)] = true;
    processCell(cell);
}

void PathFinderMulti::processCell(const BlendTuple &cell)
{
    const double value = accumulated[std::size_t(cellIndex(cell))];
    if (value < 0)
        return;
    BlendTuple next(cell);
    for (int q = 1; q < (1 << dimensions); ++q) {
        bool inside = true;
        for (int k = 0; k < dimensions; ++k) {
            next[k] = cell[k] + ((q >> k) & 1);
            inside = inside && next[k] < sizes[k];
        }
        if (!inside)
            continue;
        const std::size_t index = std::size_t(cellIndex(next));
        if (stepCosts[index] < 0)
            stepCosts[index] = cost(next);
        const double candidate = value + stepCosts[index];
        if (accumulated[index] < 0 || accumulated[index] > candidate)
            accumulated[index] = candidate;
    }
}

void PathFinderMulti::walkBack()
{
    path.clear();
    BlendTuple current(sizes);
    for (int &coordinate : current)
        --coordinate;
    path.push_back(current);
    const int all = (1 << dimensions) - 1;
    auto above = [](const BlendTuple &t) { return std::any_of(t.begin(), t.end(), [](int v) { return v > 0; }); };
    while (above(current)) {
        double best = totalCost + 1;
        BlendTuple chosen;
        for (int q = all; q >= 1; --q) {
            BlendTuple previous(current);
            bool inside = true;
            for (int k = 0; k < dimensions; ++k) {
                previous[k] -= (q >> k) & 1;
                inside = inside && previous[k] >= 0;
            }
            if (!inside)
                continue;
            const double value = accumulated[std::size_t(cellIndex(previous))];
            if (value < 0)
                continue;
            if (q == all || best > value) {
                best = value;
                chosen = previous;
            }
        }
        if (chosen.empty())
            break;
        current = chosen;
        path.push_back(current);
    }
    std::reverse(path.begin(), path.end());
}

bool BlendPathFinderMulti::prepare(const std::vector<const Contour *> &contours, const std::vector<double> &steps)
{
    const std::size_t count = contours.size();
    samples.assign(count, {});
    segments.assign(count, {});
    nodeSamples.assign(count, {});
    normalisers.assign(count, Matrix());
    std::vector<int> counts;
    for (std::size_t k = 0; k < count; ++k) {
        if (!contourSegments(*contours[k], segments[k]) || segments[k].empty())
            return false;
        const double step = std::trunc(steps[k]);
        sampleSegments(segments[k], samples[k], nodeSamples[k], step < 1 ? 1 : static_cast<int>(std::min(step, 1e9)));
        normalisers[k] = sampleNormaliser(samples[k]);
        counts.push_back(static_cast<int>(samples[k].size()));
    }
    tupleCosts.clear();
    return allocate(counts);
}

void BlendPathFinderMulti::alignStarts()
{
    if (samples.empty() || nodeSamples[0].empty())
        return;
    const int first = nodeSamples[0].front();
    for (std::size_t i = 1; i < samples.size(); ++i) {
        int best = 0;
        double bestScore = 0;
        bool any = false;
        for (int g : nodeSamples[i]) {
            const double score = pairCost(0, first, int(i), g);
            if (!any || score < bestScore) {
                any = true;
                bestScore = score;
                best = g;
            }
        }
        if (best != 0)
            std::rotate(samples[i].begin(), samples[i].begin() + best, samples[i].end());
    }
}

double BlendPathFinderMulti::pairCost(int m1, int a, int m2, int b) const
{
    const BlendSamples &s1 = samples[std::size_t(m1)];
    const BlendSamples &s2 = samples[std::size_t(m2)];
    a = wrapSampleIndex(a, int(s1.size()));
    b = wrapSampleIndex(b, int(s2.size()));
    const Point p = s1[a].point().transformed(normalisers[std::size_t(m1)]);
    const Point q = s2[b].point().transformed(normalisers[std::size_t(m2)]);
    return samplePairCost(s1, a, s2, b, kBlendPositionWeight * (p - q).len());
}

double BlendPathFinderMulti::tupleCost(const BlendTuple &tuple)
{
    if (tupleCosts.empty())
        tupleCosts.assign(std::size_t(cellCount), -1.0);
    double &cached = tupleCosts[std::size_t(cellIndex(tuple))];
    if (cached == -1.0) {
        double sum = 0;
        for (int j = 1; j < dimensions; ++j)
            sum += pairCost(j - 1, tuple[j - 1], j, tuple[j]);
        cached = sum;
    }
    return cached;
}

double BlendPathFinderMulti::cost(const BlendTuple &tuple)
{
    double total = tupleCost(tuple);
    for (int j = 1; j < dimensions; ++j) {
        const int before = sizes[j - 1];
        const int here = sizes[j];
        if (before == 1 || here == 1)
            continue;
        double progress = 2 * std::fabs(double(tuple[j - 1]) / (before - 1) - double(tuple[j]) / (here - 1));
        if (samples[j - 1][tuple[j - 1]].isNode() != samples[j][tuple[j]].isNode())
            progress *= 1.5;
        total += progress;
    }
    return total;
}

bool multiMasterSteps(const std::vector<const Contour *> &contours, std::vector<double> &steps)
{
    steps.clear();
    std::vector<double> lengths;
    for (const Contour *contour : contours) {
        if (!contour || contour->nodes.empty())
            return false;
        const double length = contour->curveLength();
        if (!(length >= 1))
            return false;
        lengths.push_back(length);
    }
    if (contours.empty())
        return false;
    const double firstNodes = static_cast<double>(contours.front()->nodes.size());
    for (double length : lengths)
        steps.push_back(length / firstNodes / 3);
    return true;
}

} // namespace bm
