#include "brelmark/geometry/kernel/FitInternal.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <algorithm>

namespace bm::kernel {

namespace {

struct SimplifyStep {
    double relativeTolerance;
    double cornerAngle;
    int subdivisions;
};

constexpr SimplifyStep kSimplifySteps[] = {
    {0.01, 30, 16}, {0.025, 30, 16}, {0.05, 45, 12}, {0.1, 60, 8}, {0.2, 60, 8},
};
constexpr double kSimplifyDiagonalCap = 100;
constexpr double kSimplifyMinTolerance = 10 * bm_kernelEpsilon;

// Tries the preset steps in order and appends the first acceptable result to the output.
void simplifyContour(bm_contour *contour, bm_path *out, unsigned extremes, bool lossy)
{
    const double h = std::min(boxDiagonal(contour->bounds), kSimplifyDiagonalCap);
    const int n = contour->nodeCount;
    const int steps = lossy ? 5 : 1;
    for (int step = 0; step < steps && !hasError(); ++step) {
        const SimplifyStep &preset = kSimplifySteps[step];
        const double tolerance = std::max(kSimplifyMinTolerance, h * preset.relativeTolerance);
        bm::PathPtr scratch(bm_path_new());
        if (!scratch)
            return;
        const int failed =
            fitContour(contour, scratch.get(), tolerance, preset.cornerAngle, preset.subdivisions, extremes, true);
        if (hasError())
            return;
        const bm_contour *fitted = scratch->contours;
        const bool fewer = fitted && n - fitted->nodeCount >= (n - 1) / 5;
        if (failed == 0 || tolerance >= h / 4 || fewer || step + 1 == steps) {
            if (fitted)
                bm_path_appendContour(out, fitted);
            return;
        }
    }
}

} // namespace

} // namespace bm::kernel

bm_path *bm_path_simplifyContours(const bm_path *path, bool keepX, bool keepY, bool lossy)
{
    if (!bmk::pathUsable(path))
        return nullptr;
    bm::PathPtr work(bm_path_clone(path));
    bm::PathPtr result(bm_path_new());
    bmk::Buffer<bm_contour *> contours;
    if (!work || !result || !bmk::collectContours(work.get(), contours))
        return nullptr;
    result->userData = path->userData;
    const unsigned extremes = bmk::fitExtremeFlags(keepX, keepY);
    for (std::size_t i = contours.size(); i-- > 0 && !bmk::hasError();)
        bmk::simplifyContour(contours[i], result.get(), extremes, lossy);
    if (bmk::hasError())
        return nullptr;
    bm_path_updateBounds(result.get());
    return result.release();
}
