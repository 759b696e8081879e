#include "brelmark/geometry/kernel/FitInternal.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <algorithm>
#include <cmath>

namespace bm::kernel {

namespace {

constexpr std::size_t kFitLongStretch = 1000; // longer stretches are halved before fitting
constexpr double kFitTwoPointHandle = 0.39;
constexpr int kFitMaxRounds = 14;

// The mirror image of v about the unit axis a.
bm_point piecesMirror(bm_point v, bm_point a) { return sub(scale(a, 2 * dotOf(a, v)), v); }

double piecesLineDistance(bm_point a, bm_point b, bm_point p)
{
    const bm_point d = sub(b, a);
    const double length = bm_hypot(d.x, d.y);
    if (length == 0)
        return bm_hypot(p.x - a.x, p.y - a.y);
    return std::fabs(crossOf(d, sub(p, a))) / length;
}

bool piecesSmooth(std::uint32_t flags) { return (flags & (kFitSmooth | kFitUneven)) != 0; }
bool piecesBreak(std::uint32_t flags) { return (flags & (kFitCorner | kFitExtreme)) != 0; }

struct Stretch {
    std::size_t start;
    std::size_t count; // samples, both ends included
};

std::size_t piecesIndex(const FitContext &ctx, const Stretch &s, std::size_t k)
{
    return (s.start + k) % ctx.samples.size();
}

Stretch piecesStretch(const FitContext &ctx, std::size_t start, std::size_t end)
{
    const std::size_t n = ctx.samples.size();
    const std::size_t unwrapped = (ctx.closed && end <= start) ? end + n : end;
    return {start, unwrapped - start + 1};
}

bm_point piecesSample(const FitContext &ctx, const Stretch &s, std::size_t k)
{
    return ctx.samples[piecesIndex(ctx, s, k)].p;
}

void piecesEmit(FitContext &ctx, const bm_segment &piece)
{
    if (ctx.movePending) {
        bm_path_moveTo(ctx.out, piece.p0);
        ctx.movePending = false;
    }
    const double flat = std::max(bm_kernelEpsilon, ctx.tolerance / 10);
    if (piecesLineDistance(piece.p0, piece.p3, piece.c1) <= flat &&
        piecesLineDistance(piece.p0, piece.p3, piece.c2) <= flat)
        bm_path_lineTo(ctx.out, piece.p3);
    else
        bm_path_curveTo(ctx.out, piece.c1, piece.c2, piece.p3);
}

bm_segment piecesTwoPoint(const FitContext &ctx, std::uint32_t startFlags, std::uint32_t endFlags, bm_point p0,
                          bm_point p3)
{
    const bool smoothStart = piecesSmooth(startFlags), smoothEnd = piecesSmooth(endFlags);
    if (!smoothStart && !smoothEnd)
        return {p0, p3, p3, p3};
    bm_point t1 = ctx.t1, t2 = ctx.t2;
    if (!smoothStart)
        t1 = piecesMirror(scale(t2, -1), t1);
    else if (!smoothEnd)
        t2 = piecesMirror(scale(t1, -1), t2);
    const double handle = kFitTwoPointHandle * bm_hypot(p3.x - p0.x, p3.y - p0.y);
    return {p0, add(p0, scale(t1, handle)), add(p3, scale(t2, handle)), p3};
}

// The nearest sample strictly inside the stretch that carries one of the flags, or the candidate.
std::size_t piecesSplitPoint(const FitContext &ctx, const Stretch &s, std::size_t candidate)
{
    const std::uint32_t wanted = ctx.curveCount > 0 ? kFitNode : (kFitCorner | kFitUneven | kFitExtreme);
    const auto fits = [&](std::size_t k) { return (ctx.samples[piecesIndex(ctx, s, k)].flags & wanted) != 0; };
    for (std::size_t step = 0; step < s.count; ++step) {
        if (candidate >= step + 1 && candidate - step < s.count - 1 && fits(candidate - step))
            return candidate - step;
        if (candidate + step < s.count - 1 && candidate + step >= 1 && fits(candidate + step))
            return candidate + step;
    }
    return candidate;
}

// The direction of travel at the first (or last) marked sample strictly inside the stretch.
bool piecesInnerDirection(const FitContext &ctx, const Stretch &s, bool fromStart, bm_point *direction)
{
    for (std::size_t j = 1; j + 1 < s.count; ++j) {
        const std::size_t k = fromStart ? j : s.count - 1 - j;
        const std::size_t i = piecesIndex(ctx, s, k);
        if (ctx.samples[i].flags & (kFitCorner | kFitSmooth | kFitUneven)) {
            *direction = fitTangent(ctx, i, true);
            return true;
        }
    }
    return false;
}

// Whether one piece was emitted for the stretch; on failure worst receives the worst sample.
bool piecesFitOne(FitContext &ctx, const Stretch &s, std::size_t *worst)
{
    if (s.count <= 1)
        return true;
    const std::size_t endIndex = piecesIndex(ctx, s, s.count - 1);
    const std::uint32_t startFlags = ctx.samples[s.start].flags, endFlags = ctx.samples[endIndex].flags;
    ctx.t1 = fitTangent(ctx, s.start, true);
    ctx.t2 = scale(fitTangent(ctx, endIndex, false), -1);
    const bm_point p0 = ctx.samples[s.start].p, p3 = ctx.samples[endIndex].p;
    if (s.count == 2) {
        piecesEmit(ctx, piecesTwoPoint(ctx, startFlags, endFlags, p0, p3));
        return true;
    }
    const bool cornerStart = (startFlags & kFitCorner) != 0, cornerEnd = (endFlags & kFitCorner) != 0;
    if (s.count < 5 && cornerStart && cornerEnd) {
        bool straight = true;
        for (std::size_t k = 1; k + 1 < s.count; ++k)
            straight = straight && piecesLineDistance(p0, p3, piecesSample(ctx, s, k)) <= ctx.tolerance / 2;
        if (straight) {
            piecesEmit(ctx, {p0, p3, p3, p3});
            return true;
        }
        if (s.count == 3) {
            // The quadratic through the middle sample, raised to a cubic.
            const bm_point m = piecesSample(ctx, s, 1);
            const bm_point d = sub(p3, p0);
            const double along = dotOf(sub(m, p0), d) / dotOf(d, d);
            const bm_point control = sub(scale(m, 2), add(p0, scale(d, along)));
            piecesEmit(ctx, {p0, lerp(p0, control, 2.0 / 3), lerp(p3, control, 2.0 / 3), p3});
            return true;
        }
    }
    bm_point v;
    if (cornerStart && piecesInnerDirection(ctx, s, true, &v))
        ctx.t1 = piecesMirror(fitUnit(v), ctx.t1);
    if (cornerEnd && piecesInnerDirection(ctx, s, false, &v))
        ctx.t2 = piecesMirror(scale(fitUnit(v), -1), ctx.t2);
    bm_segment piece;
    std::size_t bad = 0;
    if (!fitIterate(ctx, s.start, s.count, &piece, &bad)) {
        *worst = bad;
        return false;
    }
    piecesEmit(ctx, piece);
    return true;
}

void piecesFitRange(FitContext &ctx, std::size_t start, std::size_t end)
{
    const std::size_t n = ctx.samples.size();
    while (!hasError()) {
        const Stretch s = piecesStretch(ctx, start, end);
        std::size_t candidate;
        const bool tryPiece = (end != start || !(ctx.samples[start].flags & kFitSmooth)) && s.count <= kFitLongStretch;
        std::size_t worst = s.count / 2;
        if (tryPiece && piecesFitOne(ctx, s, &worst))
            return;
        if (tryPiece) {
            ++ctx.failed;
            candidate = worst;
        } else {
            candidate = s.count / 2;
        }
        const std::size_t split = (start + piecesSplitPoint(ctx, s, candidate)) % n;
        piecesFitRange(ctx, start, split);
        start = split;
    }
}

// Quadratic-in-t helpers of a cubic: the first and second derivatives.
bm_point piecesDerivative(const bm_segment &c, double t)
{
    const double u = 1 - t;
    const bm_point a = sub(c.c1, c.p0), b = sub(c.c2, c.c1), d = sub(c.p3, c.c2);
    return scale(add(add(scale(a, u * u), scale(b, 2 * u * t)), scale(d, t * t)), 3);
}

bm_point piecesSecondDerivative(const bm_segment &c, double t)
{
    const bm_point a = add(sub(c.c2, scale(c.c1, 2)), c.p0);
    const bm_point b = add(sub(c.p3, scale(c.c2, 2)), c.c1);
    return scale(add(scale(a, 1 - t), scale(b, t)), 6);
}

bm_segment piecesGenerate(const FitContext &ctx, const Stretch &s, const Buffer<double> &params)
{
    const bm_point p0 = piecesSample(ctx, s, 0), p3 = piecesSample(ctx, s, s.count - 1);
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    for (std::size_t k = 0; k < s.count; ++k) {
        const double t = params[k], u = 1 - t;
        const bm_point a1 = scale(ctx.t1, 3 * t * u * u), a2 = scale(ctx.t2, 3 * t * t * u);
        const bm_point base = add(scale(p0, u * u * u + 3 * t * u * u), scale(p3, 3 * t * t * u + t * t * t));
        const bm_point rest = sub(piecesSample(ctx, s, k), base);
        c00 += dotOf(a1, a1);
        c01 += dotOf(a1, a2);
        c11 += dotOf(a2, a2);
        x0 += dotOf(a1, rest);
        x1 += dotOf(a2, rest);
    }
    const double det = c00 * c11 - c01 * c01;
    double alpha1 = ctx.handleLimit, alpha2 = ctx.handleLimit;
    if (std::fabs(det) >= 1e-11) {
        alpha1 = (x0 * c11 - x1 * c01) / det;
        alpha2 = (c00 * x1 - c01 * x0) / det;
    }
    if (alpha1 < 0 || alpha2 < 0) {
        alpha1 = alpha2 = bm_hypot(p3.x - p0.x, p3.y - p0.y) / 3;
    } else {
        for (double *alpha : {&alpha1, &alpha2})
            *alpha = *alpha < bm_kernelEpsilon ? 0 : std::min(*alpha, ctx.handleLimit);
    }
    return {p0, add(p0, scale(ctx.t1, alpha1)), add(p3, scale(ctx.t2, alpha2)), p3};
}

double piecesMaxError(const FitContext &ctx, const Stretch &s, const Buffer<double> &params, const bm_segment &c,
                      std::size_t *worst)
{
    *worst = s.count / 2;
    double largest = 0;
    for (std::size_t k = 1; k + 1 < s.count; ++k) {
        const bm_point d = sub(pointAt(c, params[k]), piecesSample(ctx, s, k));
        const double e = bm_hypot(d.x, d.y);
        if (e > largest) {
            largest = e;
            *worst = k;
        }
    }
    return largest;
}

// One Newton step towards the nearest curve point for every inner sample.
bool piecesReparameterize(const FitContext &ctx, const Stretch &s, Buffer<double> &params, const bm_segment &c)
{
    for (std::size_t k = 1; k + 1 < s.count; ++k) {
        const double t = params[k];
        const bm_point diff = sub(pointAt(c, t), piecesSample(ctx, s, k));
        const bm_point d1 = piecesDerivative(c, t);
        const double f = dotOf(diff, d1);
        const double fp = dotOf(d1, d1) + dotOf(diff, piecesSecondDerivative(c, t));
        if (std::fabs(f) >= std::fabs(fp))
            return false;
        const double next = t - f / fp;
        if (next < -0.002 || next > 1.002)
            return false;
        params[k] = std::min(1.0, std::max(0.0, next));
    }
    return true;
}

} // namespace

bm_point fitTangent(const FitContext &ctx, std::size_t i, bool forward)
{
    const Buffer<FitSample> &samples = ctx.samples;
    const std::size_t n = samples.size();
    const auto neighbour = [&](bool ahead, bm_point *difference) {
        std::size_t j = i;
        for (std::size_t step = 1; step < n; ++step) {
            if (!ctx.closed && (ahead ? j + 1 >= n : j == 0))
                return false;
            j = ahead ? (j + 1) % n : (j + n - 1) % n;
            if (samples[j].flags != 0) {
                *difference = ahead ? sub(samples[j].p, samples[i].p) : sub(samples[i].p, samples[j].p);
                return true;
            }
        }
        return false;
    };
    bm_point back{0, 0}, ahead{0, 0};
    const bool hasBack = neighbour(false, &back), hasAhead = neighbour(true, &ahead);
    const std::uint32_t flags = samples[i].flags;
    bm_point t;
    if ((flags & kFitSmooth) && hasBack && hasAhead)
        t = add(back, ahead);
    else if ((flags & kFitUneven) && hasBack && hasAhead)
        t = bm_hypot(back.x, back.y) > bm_hypot(ahead.x, ahead.y) ? back : ahead;
    else if (hasBack && hasAhead)
        t = forward ? ahead : back;
    else
        t = hasAhead ? ahead : back;
    if (flags & kFitSmooth) {
        if (flags & kFitHorizontal)
            t.y = 0;
        else if (flags & kFitVertical)
            t.x = 0;
    }
    return fitUnit(t);
}

bool fitIterate(FitContext &ctx, std::size_t start, std::size_t n, bm_segment *out, std::size_t *worst)
{
    const Stretch s{start, n};
    Buffer<double> params;
    if (!params.assign(n, 0))
        return false;
    double total = 0;
    for (std::size_t k = 1; k < n; ++k) {
        const bm_point d = sub(piecesSample(ctx, s, k), piecesSample(ctx, s, k - 1));
        total += bm_hypot(d.x, d.y);
        params[k] = total;
    }
    for (std::size_t k = 1; k < n; ++k)
        params[k] = total > 0 ? params[k] / total : 1;
    ctx.handleLimit = std::min(total, ctx.handleCap);
    const double c = ctx.tolerance;
    double d = std::max(2 * c, total / 8), e = d;
    for (int round = 0;; ++round) {
        if (round > 0 && !piecesReparameterize(ctx, s, params, *out))
            return false;
        *out = piecesGenerate(ctx, s, params);
        const double err = piecesMaxError(ctx, s, params, *out, worst);
        if (err <= c / 10)
            return true;
        if (err >= 0.9 * d || round > kFitMaxRounds - 1) {
            if (err <= c)
                return true;
            if (err > e)
                return false;
            e = std::min(err, (4 * c + e) / 3);
        }
        if (round + 1 > kFitMaxRounds)
            return false;
        d = err;
    }
}

void fitAll(FitContext &ctx)
{
    const std::size_t n = ctx.samples.size();
    if (n == 0)
        return;
    if (!ctx.closed) {
        std::size_t start = 0;
        for (std::size_t i = 1; i < n && !hasError(); ++i) {
            if (piecesBreak(ctx.samples[i].flags) || i + 1 == n) {
                piecesFitRange(ctx, start, i);
                start = i;
            }
        }
        return;
    }
    std::size_t first = 0;
    while (first < n && !piecesBreak(ctx.samples[first].flags))
        ++first;
    if (first == n)
        first = 0;
    std::size_t start = first;
    for (std::size_t k = 1; k <= n && !hasError(); ++k) {
        const std::size_t i = (first + k) % n;
        if (i == first || piecesBreak(ctx.samples[i].flags)) {
            piecesFitRange(ctx, start, i);
            start = i;
        }
    }
}

} // namespace bm::kernel
