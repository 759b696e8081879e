#include "brelmark/geometry/kernel/FitInternal.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kWarpCancelEvery = 32;
constexpr int kWarpSamples = 21;
constexpr double kWarpSampleParams[kWarpSamples] = {0,        0.002,    0.004,     1. / 16,  2. / 16,  3. / 16, 4. / 16,
                                                    5. / 16,  6. / 16,  7. / 16,   8. / 16,  9. / 16,  10. / 16,
                                                    11. / 16, 12. / 16, 13. / 16,  14. / 16, 15. / 16, 0.996,
                                                    0.998,    1};
constexpr double kWarpFitDivisor = 400; // fitting tolerance: mapped polyline length over this

enum WarpKind { kWarpUnjudged = 0, kWarpCorner = 1, kWarpSmooth = 2 };

struct WarpItem {
    bm_point c1;
    bm_point c2;
    bm_point p;
    int kind;
};

struct EnvelopeCache {
    bm_envelope envelope;
    double width;
    double height;
};

// The envelope and the item buffer of this thread.
struct WarpState {
    EnvelopeCache *cache = nullptr;
    WarpItem *items = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;

    ~WarpState()
    {
        bm_plainFree(cache);
        bm_plainFree(items);
    }
};

WarpState &warpState()
{
    thread_local WarpState instance;
    return instance;
}

bool warpResize(std::size_t capacity)
{
    WarpState &st = warpState();
    void *grown = std::realloc(st.items, capacity * sizeof(WarpItem));
    if (!grown) {
        bm_setError(bm_errNoMemory);
        return false;
    }
    st.items = static_cast<WarpItem *>(grown);
    st.capacity = capacity;
    return true;
}

void warpDropItems()
{
    WarpState &st = warpState();
    bm_plainFree(st.items);
    st.items = nullptr;
    st.count = st.capacity = 0;
}

// A node joins smoothly when it lies on the line between its handles and they do not turn back.
int warpJudge(const WarpItem &item, bm_point nextC1)
{
    const bool onLine = bm_pointNearLine(item.c2, nextC1, item.p);
    const bool forward = bmk::dotOf(bmk::sub(item.p, item.c2), bmk::sub(nextC1, item.p)) >= 0;
    return onLine && forward ? kWarpSmooth : kWarpCorner;
}

// Judges the item before when it waits for its outgoing handle; a buffer that cannot grow stops the warp.
bool warpPush(const WarpItem &item)
{
    WarpState &st = warpState();
    if (st.count > 0 && st.items[st.count - 1].kind == kWarpUnjudged)
        st.items[st.count - 1].kind = warpJudge(st.items[st.count - 1], item.c1);
    if (st.count == st.capacity && !warpResize(st.capacity + std::max<std::size_t>(10, st.capacity / 10)))
        return false;
    st.items[st.count++] = item;
    return true;
}

// The segment that ends at node, a stored line given handles at its thirds.
bm_segment warpSegment(const bm_node *previous, const bm_node *node)
{
    bm_segment s = bmk::nodeSegment(previous, node);
    if (bmk::equal4(s.c1, s.p3) && bmk::equal4(s.c2, s.p3)) {
        s.c1 = bmk::lerp(s.p0, s.p3, 1.0 / 3);
        s.c2 = bmk::lerp(s.p0, s.p3, 2.0 / 3);
    }
    return s;
}

bm_point warpSideAt(const bm_point *side, double parameter)
{
    const double s = 2 * parameter;
    if (s <= 1)
        return bmk::pointAt({side[0], side[1], side[2], side[3]}, s);
    return bmk::pointAt({side[3], side[4], side[5], side[6]}, s - 1);
}

bool warpCornersMeet(const bm_envelope &e)
{
    return bmk::equal4(e.sides[0][0], e.sides[2][0]) && bmk::equal4(e.sides[0][6], e.sides[3][0]) &&
           bmk::equal4(e.sides[1][0], e.sides[2][6]) && bmk::equal4(e.sides[1][6], e.sides[3][6]);
}

bool warpFillItems(const bm_contour *contour)
{
    WarpState &st = warpState();
    st.count = 0;
    if (!warpResize(2 * std::size_t(contour->nodeCount)))
        return false;
    const bm_point start = contour->first->p;
    if (!warpPush({start, start, start, kWarpCorner}))
        return false;
    int counter = 0;
    for (const bm_node *previous = contour->first, *node = previous->next; node; previous = node, node = node->next) {
        if (++counter % kWarpCancelEvery == 0)
            bm_checkCancel();
        if (bmk::hasError())
            return false;
        bm_segment left, right;
        bm_segment_split(0.5, warpSegment(previous, node), &left, &right);
        if (!warpPush({left.c1, left.c2, left.p3, kWarpSmooth}) || !warpPush({right.c1, right.c2, node->p, kWarpUnjudged}))
            return false;
    }
    WarpItem &first = st.items[0];
    WarpItem &last = st.items[st.count - 1];
    const bm_point firstHandle = st.items[1].c1;
    const bool closed = bmk::equal4(last.p, first.p);
    if (closed) {
        first.c2 = last.c2;
        first.kind = warpJudge(first, firstHandle);
    }
    last.kind = first.kind;
    const bm_point end = closed ? firstHandle : last.p;
    return warpPush({end, end, end, kWarpUnjudged});
}

void warpMapItems()
{
    WarpState &st = warpState();
    for (std::size_t i = 0; i < st.count && !bmk::hasError(); ++i) {
        if ((i + 1) % kWarpCancelEvery == 0)
            bm_checkCancel();
        WarpItem &item = st.items[i];
        bm_envelope_map(item.c1, &item.c1);
        bm_envelope_map(item.c2, &item.c2);
        bm_envelope_map(item.p, &item.p);
    }
}

// Turns the handles at every smooth join onto the line between them, keeping their lengths.
void warpStraightenJoins()
{
    WarpState &st = warpState();
    for (std::size_t i = 0; i + 1 < st.count; ++i) {
        WarpItem &item = st.items[i];
        WarpItem &next = st.items[i + 1];
        if (item.kind != kWarpSmooth)
            continue;
        const double e = bm_hypot(item.c2.x - item.p.x, item.c2.y - item.p.y);
        const double g = bm_hypot(next.c1.x - item.p.x, next.c1.y - item.p.y);
        const bm_point h = bmk::sub(next.c1, item.c2);
        next.c1 = bm_movePoint(h, g, item.p);
        item.c2 = bm_movePoint(h, -e, item.p);
    }
}

} // namespace

void *bm_plainAlloc(std::size_t size) { return size == 0 ? nullptr : std::calloc(1, size); }

void bm_plainFree(void *block) { std::free(block); }

bool bm_envelope_set(const bm_envelope *envelope)
{
    if (!envelope || !(envelope->xMin < envelope->xMax) || !(envelope->yMin < envelope->yMax)) {
        bm_setError(bm_errBadHandle);
        return false;
    }
    if (!warpCornersMeet(*envelope)) {
        bm_setError(bm_errEnvelopeCorners);
        return false;
    }
    WarpState &st = warpState();
    if (!st.cache)
        st.cache = static_cast<EnvelopeCache *>(bm_plainAlloc(sizeof(EnvelopeCache)));
    if (!st.cache) {
        bm_setError(bm_errNoMemory);
        return false;
    }
    st.cache->envelope = *envelope;
    st.cache->width = envelope->xMax - envelope->xMin;
    st.cache->height = envelope->yMax - envelope->yMin;
    return true;
}

void bm_envelope_map(bm_point p, bm_point *out)
{
    const EnvelopeCache *cache = warpState().cache;
    if (!cache) {
        *out = p;
        return;
    }
    const bm_envelope &e = cache->envelope;
    const double u = (p.x - e.xMin) / cache->width;
    const double v = (p.y - e.yMin) / cache->height;
    const bm_point b = warpSideAt(e.sides[0], u), t = warpSideAt(e.sides[1], u);
    const bm_point l = warpSideAt(e.sides[2], v), r = warpSideAt(e.sides[3], v);
    const bm_point c00 = e.sides[0][0], c01 = e.sides[1][0], c10 = e.sides[0][6], c11 = e.sides[1][6];
    const double wb = 1 - v, wt = v, wl = 1 - u, wr = u;
    const double w00 = (1 - u) * (1 - v), w01 = (1 - u) * v, w10 = u * (1 - v), w11 = u * v;
    out->x = wb * b.x + wt * t.x + wl * l.x + wr * r.x - (w00 * c00.x + w01 * c01.x + w10 * c10.x + w11 * c11.x);
    out->y = wb * b.y + wt * t.y + wl * l.y + wr * r.y - (w00 * c00.y + w01 * c01.y + w10 * c10.y + w11 * c11.y);
}

void bm_contour_warpFast(bm_path *path, const bm_contour *contour)
{
    if (!contour || !bmk::pathUsable(path))
        return;
    if (!warpState().cache) {
        bm_path_appendContour(path, contour);
        return;
    }
    for (const bm_node *previous = contour->first, *node = previous ? previous->next : nullptr;
         node && !bmk::hasError(); previous = node, node = node->next) {
        const bm_segment s = warpSegment(previous, node);
        bm_point mapped[kWarpSamples];
        double length = 0;
        for (int i = 0; i < kWarpSamples; ++i) {
            bm_envelope_map(bmk::pointAt(s, kWarpSampleParams[i]), &mapped[i]);
            if (i > 0)
                length += bm_hypot(mapped[i].x - mapped[i - 1].x, mapped[i].y - mapped[i - 1].y);
        }
        const double tolerance = std::max(bm_kernelEpsilon, length / kWarpFitDivisor);
        bm_path_fitPoints(path, mapped, kWarpSamples, tolerance, previous == contour->first);
    }
}

void bm_contour_warpAccurate(bm_path *path, const bm_contour *contour)
{
    if (!contour || contour->nodeCount < 2 || !contour->first || !bmk::pathUsable(path))
        return;
    if (!warpState().cache) {
        bm_path_appendContour(path, contour);
        return;
    }
    if (warpFillItems(contour)) {
        warpMapItems();
        warpStraightenJoins();
    }
    const WarpState &st = warpState();
    if (!bmk::hasError()) {
        bm_path_moveTo(path, st.items[0].p);
        for (std::size_t i = 1; i + 1 < st.count; ++i)
            bm_path_curveTo(path, st.items[i].c1, st.items[i].c2, st.items[i].p);
    }
    warpDropItems();
}

bm_path *bm_path_warp(const bm_path *path, bool accurate)
{
    if (!bmk::pathUsable(path))
        return nullptr;
    bm::PathPtr result(bm_path_new());
    bmk::Buffer<bm_contour *> contours;
    if (!result || !bmk::collectContours(path, contours))
        return nullptr;
    result->userData = path->userData;
    // New contours go to the front: walking backwards keeps the source order.
    for (std::size_t i = contours.size(); i-- > 0 && !bmk::hasError();) {
        const bm_contour *c = contours[i];
        if (accurate)
            bm_contour_warpAccurate(result.get(), c);
        else
            bm_contour_warpFast(result.get(), c);
    }
    if (bmk::hasError())
        return nullptr;
    bm_path_updateBounds(result.get());
    return result.release();
}

void bm_envelope_freeCaches()
{
    WarpState &st = warpState();
    bm_plainFree(st.cache);
    st.cache = nullptr;
    warpDropItems();
}
