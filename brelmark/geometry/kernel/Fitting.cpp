#include "brelmark/geometry/kernel/FitInternal.h"
#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <algorithm>
#include <cmath>

namespace bm::kernel {

namespace {

constexpr int kFitMaxSubdivisions = 32;
constexpr double kNodeRunCornerAngle = 90;
constexpr int kMergeSamplesPerSegment = 4;
constexpr double kMergeFirstTolerance = 1.0 / 256;

double fittingThreshold(double degrees)
{
    const double b = std::min(180.0, std::max(0.0, degrees));
    return 2 * std::sin(b * kRadiansPerDegree / 2);
}

bm_box fittingNodeBox(const bm_node *first, int count)
{
    bm_box box = emptyBox();
    for (int i = 0; i < count && first; ++i, first = first->next)
        bm_box_addNode(&box, first);
    return box;
}

// Joins the two segments of a three-node contour into one, taking the handles given.
void fittingJoinPair(bm_contour *contour, bm_point c1, bm_point c2)
{
    bm_node *second = contour->first->next;
    bm_node *third = second->next;
    second->c1 = c1;
    second->c2 = c2;
    second->p = third->p;
    second->next = nullptr;
    contour->last = second;
    contour->nodeCount = 2;
    bm_free(third);
    contour->bounds = emptyBox();
    for (const bm_node *node = contour->first; node; node = node->next)
        bm_box_addNode(&contour->bounds, node);
}

void fittingMergePair(bm_contour *contour)
{
    const double diagonal = boxDiagonal(contour->bounds);
    const bm_node *third = contour->first->next->next;
    bm_point c1 = contour->first->next->c1;
    for (double tolerance = diagonal * kMergeFirstTolerance; tolerance < diagonal && !hasError(); tolerance *= 2) {
        bm_segment fitted = nodeSegment(contour->first, contour->first->next);
        const bool fits = bm_fitNodeRun(contour->first, 3, tolerance, kMergeSamplesPerSegment, &fitted);
        c1 = fitted.c1;
        if (fits) {
            fittingJoinPair(contour, fitted.c1, fitted.c2);
            return;
        }
    }
    fittingJoinPair(contour, c1, third->c2);
}

// One open run of at most kFitMaxSamples points.
void fittingPointRun(bm_path *path, const bm_point *points, std::size_t count, double tolerance, double cap,
                     bool startContour)
{
    FitContext ctx;
    ctx.out = path;
    ctx.tolerance = tolerance;
    ctx.handleCap = cap;
    ctx.movePending = startContour;
    if (!fitReserve(ctx, count))
        return;
    for (std::size_t i = 0; i < count; ++i)
        fitAddSample(ctx, points[i], i == 0 || i + 1 == count ? kFitCorner : kFitSmooth);
    fitAll(ctx);
}

} // namespace

int fitContour(bm_contour *contour, bm_path *out, double tolerance, double cornerAngle, int subdivisions,
               unsigned extremes, bool detectClosed)
{
    FitContext ctx;
    ctx.out = out;
    ctx.subdivisions = std::min(kFitMaxSubdivisions, std::max(1, subdivisions));
    const bm_box box = contour->bounds;
    const double diagonal = boxDiagonal(box);
    ctx.handleCap = 2 * diagonal;
    ctx.tolerance = tolerance < 0 ? 0 : std::min(diagonal / 4, tolerance);
    ctx.tenthWidth = diagonal > 0 ? (box.xMax - box.xMin) / 10 : 0;
    ctx.tenthHeight = diagonal > 0 ? (box.yMax - box.yMin) / 10 : 0;
    ctx.extremes = extremes;
    fitPrepareContour(ctx, contour);
    if (contour->nodeCount < 2)
        return 0;
    const std::size_t needed = std::size_t(3 * ctx.lineCount) +
                               std::size_t(ctx.subdivisions + 1) * std::size_t(ctx.curveCount) + 1;
    if (contour->nodeCount == 2 || needed > kFitMaxSamples) {
        bm_path_appendContour(out, contour);
        return 0;
    }
    ctx.cornerThreshold = fittingThreshold(cornerAngle);
    if (!fitReserve(ctx, needed))
        return 0;
    fitSampleContour(ctx, contour->first, contour->nodeCount, false, detectClosed);
    if (hasError() || bm_checkCancel())
        return 0;
    if (extremes & kFitMarkX) {
        fitMarkExtremes(ctx, true, true);
        fitMarkExtremes(ctx, true, false);
    }
    if (extremes & kFitMarkY) {
        fitMarkExtremes(ctx, false, true);
        fitMarkExtremes(ctx, false, false);
    }
    if (hasError() || bm_checkCancel())
        return 0;
    fitSettleUneven(ctx);
    if (bm_checkCancel())
        return 0;
    ctx.movePending = true;
    fitAll(ctx);
    return ctx.failed % 256;
}

bool collectContours(const bm_path *path, Buffer<bm_contour *> &out)
{
    for (bm_contour *c = path->contours; c; c = c->next)
        if (!out.push(c))
            return false;
    return true;
}

} // namespace bm::kernel

bm_path *bm_path_fitContours(const bm_path *path, double tolerance, double cornerAngle, int subdivisions,
                             bool keepX, bool keepY, bool detectClosed)
{
    if (!bmk::pathUsable(path))
        return nullptr;
    // The preparation edits the contours it fits, so it works on a copy.
    bm::PathPtr work(bm_path_clone(path));
    bm::PathPtr result(bm_path_new());
    bmk::Buffer<bm_contour *> contours;
    if (!work || !result || !bmk::collectContours(work.get(), contours))
        return nullptr;
    result->userData = path->userData;
    const unsigned extremes = bmk::fitExtremeFlags(keepX, keepY);
    // New contours go to the front of the list: walking backwards keeps the source order.
    for (std::size_t i = contours.size(); i-- > 0 && !bmk::hasError();)
        bmk::fitContour(contours[i], result.get(), tolerance, cornerAngle, subdivisions, extremes, detectClosed);
    if (bmk::hasError())
        return nullptr;
    bm_path_updateBounds(result.get());
    return result.release();
}

void bm_path_fitPoints(bm_path *path, const bm_point *points, std::size_t count, double tolerance, bool startContour)
{
    if (!bmk::pathUsable(path) || count < 2 || !points)
        return;
    bm_box box = bmk::emptyBox();
    for (std::size_t i = 0; i < count; ++i)
        bmk::boxAdd(box, points[i]);
    const double diagonal = bmk::boxDiagonal(box);
    const double clamped = std::min(diagonal / 4, std::max(0.0, tolerance));
    // Runs longer than the sample buffer are fitted in consecutive parts that share their joint.
    for (std::size_t first = 0; first + 1 < count && !bmk::hasError(); first += bmk::kFitMaxSamples - 1) {
        const std::size_t part = std::min(count - first, bmk::kFitMaxSamples);
        bmk::fittingPointRun(path, points + first, part, clamped, 2 * diagonal, startContour && first == 0);
    }
}

bool bm_fitNodeRun(const bm_node *first, int count, double tolerance, int samplesPerSegment, bm_segment *out)
{
    if (count <= 1 || !first || !first->next || !out || bmk::hasError())
        return false;
    if (count == 2) {
        *out = bmk::nodeSegment(first, first->next);
        return true;
    }
    const int perSegment = std::max(1, samplesPerSegment);
    const std::size_t needed = std::size_t(count) * std::size_t(perSegment);
    if (needed > bmk::kFitMaxSamples)
        return false;
    bmk::FitContext ctx;
    const double diagonal = bmk::boxDiagonal(bmk::fittingNodeBox(first, count));
    ctx.tolerance = std::min(diagonal / 4, std::max(0.0, tolerance));
    ctx.handleCap = 2 * diagonal;
    ctx.subdivisions = perSegment;
    ctx.cornerThreshold = bmk::fittingThreshold(bmk::kNodeRunCornerAngle);
    if (!bmk::fitReserve(ctx, needed))
        return false;
    bmk::fitSampleContour(ctx, first, count, true, true);
    if (bmk::hasError())
        return false;
    bmk::fitSettleUneven(ctx);
    const bm_point p0 = ctx.samples[0].p;
    const bm_point p3 = ctx.closed ? p0 : ctx.samples.back().p;
    ctx.t1 = bmk::fitUnit(bmk::sub(ctx.firstOut, p0));
    ctx.t2 = bmk::fitUnit(bmk::sub(ctx.lastIn, p3));
    const std::size_t samples = ctx.samples.size() + (ctx.closed ? 1 : 0);
    std::size_t worst = 0;
    return bmk::fitIterate(ctx, 0, samples, out, &worst);
}

void bm_path_mergeSegmentPairs(bm_path *path)
{
    if (!bmk::pathUsable(path))
        return;
    for (bm_contour *contour = path->contours; contour && !bmk::hasError(); contour = contour->next)
        if (contour->nodeCount == 3)
            bmk::fittingMergePair(contour);
    bm_path_updateBounds(path);
}
