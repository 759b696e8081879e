#include "brelmark/geometry/kernel/FitInternal.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <algorithm>
#include <cmath>

namespace bm::kernel {

namespace {

constexpr double kFitRefNear = 0.001;   // handles this close to their node give no direction
constexpr double kFitExtremeEnd = 0.006; // extremes this close to a segment end are ignored

double fitVectorLength(bm_point v) { return bm_hypot(v.x, v.y); }

// The smaller root of a derivative in 0.006..0.994 whose curve point stands clear of the ends.
double fitAxisExtreme(const bm_segment &s, const bm_cubicForm &form, double tolerance)
{
    double roots[3];
    const int count = bm_solveQuadratic(3 * form.a3, 2 * form.a2, form.a1, roots);
    double best = -1;
    for (int i = 0; i < count; ++i)
        if (roots[i] >= kFitExtremeEnd && (best < 0 || roots[i] < best))
            best = roots[i];
    if (best < 0 || best > 1 - kFitExtremeEnd)
        return -1;
    const bm_point q = pointAt(s, best);
    const bm_point end = best < 0.5 ? s.p0 : s.p3;
    return bm_quickLength(q, end) > 2 * tolerance ? best : -1;
}

// Classifies sample P between its incoming reference a and outgoing reference b.
void fitClassifyPoint(const FitContext &ctx, FitSample &sample, bm_point a, bm_point b, int k1, int k2)
{
    const double h = fitVectorLength(sub(b, sample.p));
    const double u = fitVectorLength(sub(sample.p, a));
    sample.flags = kFitCorner;
    if (h < kFitRefNear || u < kFitRefNear)
        return;
    const bm_point out = scale(sub(b, sample.p), 1 / h);
    const bm_point in = scale(sub(sample.p, a), 1 / u);
    const bool gentle = fitVectorLength(sub(out, in)) < ctx.cornerThreshold;
    const bool tiny = h < ctx.tolerance && u < ctx.tolerance;
    const bool sameKinds = k1 == k2 || (k1 == 0 && k2 == 2);
    std::uint32_t flags = kFitCorner;
    if (gentle) {
        flags = kFitSmooth;
        const bool uneven = sameKinds ? (k1 == 1 && (h > 4 * u || u > 4 * h))
                                      : ((k1 == 1 && k2 == 2 && h > 4 * u) || (k1 != 1 && k2 == 1 && u > 4 * h));
        if (uneven)
            flags = kFitUneven;
    } else if (tiny && (!sameKinds || k1 == 1)) {
        flags = kFitSmooth;
    }
    if (flags == kFitSmooth) {
        const bm_point s = add(in, out);
        if (std::fabs(s.y) > 200 * std::fabs(s.x))
            flags |= kFitVertical;
        else if (std::fabs(s.x) > 200 * std::fabs(s.y))
            flags |= kFitHorizontal;
    }
    sample.flags = flags | kFitNode;
}

int fitCurvePieces(const FitContext &ctx, const bm_segment &s, bool nodeRun)
{
    if (nodeRun)
        return ctx.subdivisions;
    const double estimate = bm_segment_lengthEstimate(s) * ctx.density;
    const int low = std::min(ctx.subdivisions, 3);
    const int high = 2 * ctx.subdivisions - 1;
    const double clamped = std::min<double>(std::max<double>(estimate, low), high);
    return int(clamped);
}

// Marks the run first..last (positions in the marked-sample list) as an extreme.
void fitMarkRun(FitContext &ctx, const Buffer<std::size_t> &marked, std::size_t first, std::size_t last, bool xAxis)
{
    const std::size_t n = marked.size();
    const std::uint32_t flags = kFitExtreme | (xAxis ? kFitVertical : kFitHorizontal);
    FitSample &a = ctx.samples[marked[first % n]];
    FitSample &b = ctx.samples[marked[last % n]];
    const double span = bm_quickLength(a.p, b.p);
    if (first == last || span >= (xAxis ? ctx.tenthHeight : ctx.tenthWidth)) {
        a.flags |= flags;
        b.flags |= flags;
        return;
    }
    const std::size_t middle = (first + last) / 2;
    const auto markNode = [&](std::size_t k) {
        FitSample &s = ctx.samples[marked[k % n]];
        if (!(s.flags & kFitNode))
            return false;
        s.flags |= flags;
        return true;
    };
    for (std::size_t step = 0; step <= last - first; ++step)
        if ((middle >= first + step && markNode(middle - step)) || (middle + step <= last && markNode(middle + step)))
            return;
    ctx.samples[marked[middle % n]].flags |= flags;
}

} // namespace

bool fitIsLine(const bm_node *previous, const bm_node *node)
{
    return equal4(node->c2, node->p) && (equal4(node->c1, node->c2) || equal4(node->c1, previous->p));
}

bool fitReserve(FitContext &ctx, std::size_t samples)
{
    if (samples > kFitMaxSamples) {
        bm_setError(bm_errFitBuffer);
        return false;
    }
    if (!ctx.samples.reserve(samples))
        return false;
    ctx.capacity = samples > ctx.capacity ? samples : ctx.capacity;
    return true;
}

bool fitAddSample(FitContext &ctx, bm_point p, std::uint32_t flags)
{
    Buffer<FitSample> &samples = ctx.samples;
    if (samples.size() == ctx.capacity) {
        const std::size_t grown = ctx.capacity + std::max<std::size_t>(10, ctx.capacity / 10);
        if (grown > kFitMaxSamples) {
            bm_setError(bm_errFitBuffer);
            return false;
        }
        if (!samples.reserve(grown))
            return false;
        ctx.capacity = grown;
    }
    return samples.push({p, 0, flags});
}

double fitExtremeParam(const bm_segment &s, unsigned flags, double tolerance)
{
    bm_cubicForm x, y;
    bm_segment_coefficients(s, &x, &y);
    const double tx = (flags & kFitSplitX) ? fitAxisExtreme(s, x, tolerance) : -1;
    const double ty = (flags & kFitSplitY) ? fitAxisExtreme(s, y, tolerance) : -1;
    if (tx < 0)
        return ty;
    if (ty < 0)
        return tx;
    return std::min(tx, ty);
}

void fitPrepareContour(FitContext &ctx, bm_contour *contour)
{
    const double retract = 4.0 / 3.0 * ctx.tolerance;
    for (bm_node *previous = contour->first, *node = previous ? previous->next : nullptr; node;
         previous = node, node = node->next) {
        if (bm_quickLength(node->c1, previous->p) < retract)
            node->c1 = previous->p;
        if (bm_quickLength(node->c2, node->p) < retract)
            node->c2 = node->p;
        if (fitIsLine(previous, node)) {
            ++ctx.lineCount;
            ctx.lineTotal += bm_quickLength(previous->p, node->p);
            continue;
        }
        if (ctx.extremes & (kFitSplitX | kFitSplitY)) {
            const double u = fitExtremeParam(nodeSegment(previous, node), ctx.extremes, ctx.tolerance);
            if (u > 0)
                bm_contour_splitSegment(contour, nodeSegment(previous, node), node, u);
        }
        ++ctx.curveCount;
        ctx.curveTotal += bm_segment_lengthEstimate(nodeSegment(previous, node));
    }
    if (ctx.curveCount > 0 && ctx.curveTotal > 0)
        ctx.density = ctx.subdivisions / (ctx.curveTotal / ctx.curveCount);
    contour->bounds = emptyBox();
    for (const bm_node *node = contour->first; node; node = node->next)
        bm_box_addNode(&contour->bounds, node);
}

void fitSampleContour(FitContext &ctx, const bm_node *first, int nodeCount, bool nodeRun, bool detectClosed)
{
    ctx.closed = false;
    if (!fitAddSample(ctx, first->p, kFitCorner))
        return;
    bm_point incoming = first->p;
    int previousKind = 0;
    const bm_node *previous = first;
    const bm_node *node = first->next;
    for (int i = 1; i < nodeCount && node && !hasError(); ++i, previous = node, node = node->next) {
        const bm_segment s = nodeSegment(previous, node);
        const bool line = fitIsLine(previous, node);
        const bm_point outgoing = line ? node->p : (within(node->c1, previous->p, kFitRefNear) ? node->c2 : node->c1);
        const int kind = line ? 1 : 2;
        if (i == 1) {
            ctx.firstOut = outgoing;
            ctx.firstKind = kind;
        }
        fitClassifyPoint(ctx, ctx.samples.back(), incoming, outgoing, previousKind, kind);
        if (line) {
            if (!nodeRun && !(fitAddSample(ctx, lerp(previous->p, node->p, 1.0 / 3), 0) &&
                              fitAddSample(ctx, lerp(previous->p, node->p, 2.0 / 3), 0)))
                return;
            incoming = previous->p;
        } else {
            const int pieces = fitCurvePieces(ctx, s, nodeRun);
            for (int k = 1; k < pieces; ++k)
                if (!fitAddSample(ctx, pointAt(s, double(k) / pieces), kFitSmooth))
                    return;
            incoming = within(node->c2, node->p, kFitRefNear) ? node->c1 : node->c2;
        }
        if (!fitAddSample(ctx, node->p, 0))
            return;
        previousKind = kind;
    }
    ctx.lastIn = incoming;
    Buffer<FitSample> &samples = ctx.samples;
    if (detectClosed && samples.size() > 1 && equal4(samples[0].p, samples.back().p)) {
        samples.pop();
        ctx.closed = true;
        fitClassifyPoint(ctx, samples[0], incoming, ctx.firstOut, previousKind, ctx.firstKind);
        return;
    }
    samples[0].flags = kFitCorner;
    samples.back().flags = kFitCorner;
}

void fitSettleUneven(FitContext &ctx)
{
    Buffer<FitSample> &samples = ctx.samples;
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!(samples[i].flags & kFitUneven))
            continue;
        if (!ctx.closed && (i == 0 || i + 1 == n))
            continue;
        const std::uint32_t before = samples[(i + n - 1) % n].flags;
        const std::uint32_t after = samples[(i + 1) % n].flags;
        if ((before & kFitSmooth) && (after & kFitSmooth))
            samples[i].flags = (samples[i].flags & ~kFitUneven) | kFitSmooth;
    }
}

// Follows the marked samples: a fall, a turn, then a rise of more than the tolerance marks the
// turning run. Closed contours start at their highest value so that no run straddles the walk's ends.
void fitMarkExtremes(FitContext &ctx, bool xAxis, bool minima)
{
    Buffer<std::size_t> marked;
    for (std::size_t i = 0; i < ctx.samples.size(); ++i)
        if (ctx.samples[i].flags != 0 && !marked.push(i))
            return;
    const std::size_t n = marked.size();
    if (n < 3)
        return;
    const auto value = [&](std::size_t k) {
        const bm_point p = ctx.samples[marked[k % n]].p;
        const double v = xAxis ? p.x : p.y;
        return minima ? v : -v;
    };
    std::size_t start = 0;
    if (ctx.closed)
        for (std::size_t k = 1; k < n; ++k)
            if (value(k) > value(start))
                start = k;
    const std::size_t stop = ctx.closed ? start + n : n - 1;
    const double equalBand = 0.001 / 2;
    const double deadBand = std::max(0.001, ctx.tolerance / 16);
    enum { Rising, Falling, Turned } phase = Rising;
    double top = value(start), low = 0;
    std::size_t first = start, last = start;
    for (std::size_t k = start + 1; k <= stop; ++k) {
        const double v = value(k);
        if (phase == Rising) {
            if (v > top)
                top = v;
            else if (v < top - deadBand) {
                phase = Falling;
                low = v;
                first = last = k;
            }
        } else if (phase == Falling && v < low - equalBand) {
            low = v;
            first = last = k;
        } else if (std::fabs(v - low) <= equalBand) {
            if (last + 1 == k)
                last = k;
        } else if (v > low + ctx.tolerance) {
            fitMarkRun(ctx, marked, first, last, xAxis);
            phase = Rising;
            top = v;
        } else if (v < low - deadBand) {
            phase = Falling;
            low = v;
            first = last = k;
        } else {
            phase = Turned;
        }
    }
}

} // namespace bm::kernel
