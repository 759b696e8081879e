#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/KernelPoints.h"
#include "brelmark/geometry/kernel/KernelState.h"

#include <algorithm>
#include <cmath>

namespace {

// +1 for a rise through y, -1 for a fall; half-open at the ends so that a shared end counts once.
int rayChordCount(double y0, double y1, double y)
{
    if (y0 < y1)
        return (y0 <= y && y < y1) ? 1 : 0;
    if (y1 < y0)
        return (y1 <= y && y < y0) ? -1 : 0;
    return 0;
}

double cubicValue(const bm_cubicForm &f, double t) { return ((f.a3 * t + f.a2) * t + f.a1) * t + f.a0; }

// The crossing of a monotone piece [ta, tb] with the level y, by bisection.
double rayCrossingParam(const bm_cubicForm &fy, double ta, double tb, bool rising, double y)
{
    for (int i = 0; i < 64 && ta < tb; ++i) {
        const double mid = (ta + tb) / 2;
        if (mid <= ta || mid >= tb)
            break;
        if ((cubicValue(fy, mid) < y) == rising)
            ta = mid;
        else
            tb = mid;
    }
    return (ta + tb) / 2;
}

enum OrientationProbe { kProbeNothing, kProbeInconclusive, kProbeRight, kProbeLeft };

OrientationProbe probeSide(const bm_contour *contour, const bm_node *previous, const bm_node *node)
{
    bm_point left, right;
    if (!bm_segment_sidePoints(bmk::nodeSegment(previous, node), &left, &right, 0.5, 0))
        return kProbeNothing;
    const bool inRight = bm_contour_windingAt(contour, right) != 0;
    const bool inLeft = bm_contour_windingAt(contour, left) != 0;
    if (inRight == inLeft)
        return kProbeInconclusive;
    return inRight ? kProbeRight : kProbeLeft;
}

bool degenerateSegment(const bm_node *previous, const bm_node *node)
{
    return bmk::equal4(node->p, previous->p) && bmk::equal4(node->c1, node->c2);
}

// One probing pass every `step` nodes; false when an inconclusive probe asks for a full pass.
bool orientationPass(const bm_contour *contour, int step, bool skipInconclusive, int *plus, int *minus)
{
    *plus = *minus = 0;
    const bm_node *previous = nullptr, *node = contour->first;
    for (;;) {
        for (int k = 0; k < step && node; ++k) {
            previous = node;
            node = node->next;
        }
        while (node && degenerateSegment(previous, node)) {
            previous = node;
            node = node->next;
        }
        if (!node)
            return true;
        switch (probeSide(contour, previous, node)) {
        case kProbeRight: ++*plus; break;
        case kProbeLeft: ++*minus; break;
        case kProbeInconclusive:
            if (!skipInconclusive)
                return false;
            break;
        case kProbeNothing: break;
        }
    }
}

} // namespace

namespace bm::kernel {

int rayCrossings(const bm_segment &s, bm_point p)
{
    const double yMin = std::min(std::min(s.p0.y, s.c1.y), std::min(s.c2.y, s.p3.y));
    const double yMax = std::max(std::max(s.p0.y, s.c1.y), std::max(s.c2.y, s.p3.y));
    if (p.y < yMin || p.y > yMax)
        return 0;
    const double xMin = std::min(std::min(s.p0.x, s.c1.x), std::min(s.c2.x, s.p3.x));
    if (xMin >= p.x)
        return 0;
    const double xMax = std::max(std::max(s.p0.x, s.c1.x), std::max(s.c2.x, s.p3.x));
    // A piece wholly on the ray's side crosses it as its chord does.
    if (xMax < p.x)
        return rayChordCount(s.p0.y, s.p3.y, p.y);
    const bool straight = (s.c1.x == s.p3.x && s.c1.y == s.p3.y && s.c2.x == s.p3.x && s.c2.y == s.p3.y) ||
                          (s.c1.x == s.p0.x && s.c1.y == s.p0.y && s.c2.x == s.p3.x && s.c2.y == s.p3.y);
    if (straight) {
        const int count = rayChordCount(s.p0.y, s.p3.y, p.y);
        if (count == 0)
            return 0;
        const double x = s.p0.x + (p.y - s.p0.y) * (s.p3.x - s.p0.x) / (s.p3.y - s.p0.y);
        return x < p.x ? count : 0;
    }
    bm_cubicForm fx, fy;
    bm_segment_coefficients(s, &fx, &fy);
    double bounds[5] = {0, 0, 0, 0, 1};
    int n = 1;
    double roots[3];
    const int count = bm_solveQuadratic(3 * fy.a3, 2 * fy.a2, fy.a1, roots);
    for (int i = 0; i < count; ++i)
        if (roots[i] > 0 && roots[i] < 1)
            bounds[n++] = roots[i];
    if (n == 3 && bounds[2] < bounds[1])
        std::swap(bounds[1], bounds[2]);
    bounds[n] = 1;
    int total = 0;
    double ya = s.p0.y;
    for (int i = 0; i < n; ++i) {
        const double ta = bounds[i], tb = bounds[i + 1];
        const double yb = i + 1 == n ? s.p3.y : cubicValue(fy, tb);
        const int crossing = rayChordCount(ya, yb, p.y);
        if (crossing != 0) {
            const double t = rayCrossingParam(fy, ta, tb, ya < yb, p.y);
            if (cubicValue(fx, t) < p.x)
                total += crossing;
        }
        ya = yb;
    }
    return total;
}

} // namespace bm::kernel

short bm_contour_windingAt(const bm_contour *contour, bm_point p)
{
    if (!contour || contour->nodeCount < 2 || !bmk::boxHolds(contour->bounds, p))
        return 0;
    int total = 0;
    const bm_node *previous = contour->first;
    for (const bm_node *n = previous->next; n; previous = n, n = n->next)
        total += bmk::rayCrossings(bmk::nodeSegment(previous, n), p);
    return static_cast<short>(total);
}

short bm_path_windingAt(const bm_path *path, bm_point p)
{
    if (!bmk::pathUsable(path))
        return 0;
    int total = 0;
    for (const bm_contour *c = path->contours; c; c = c->next)
        total += bm_contour_windingAt(c, p);
    return static_cast<short>(total);
}

int bm_contour_orientation(const bm_contour *contour)
{
    if (!contour || contour->nodeCount < 2)
        return 1;
    int plus = 0, minus = 0;
    if (!orientationPass(contour, std::max(1, contour->nodeCount / 2), false, &plus, &minus))
        orientationPass(contour, 1, true, &plus, &minus);
    if (plus > 0 && minus == 0)
        return 2;
    if (minus > 0 && plus == 0)
        return 0;
    return 1;
}
