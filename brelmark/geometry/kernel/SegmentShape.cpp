#include "brelmark/geometry/kernel/KernelPoints.h"

#include <algorithm>
#include <cmath>

namespace {

// Sign of (p - u) x (v - u) in the orientation the triangle tests use.
int triangleEdgeSign(bm_point u, bm_point v, bm_point p)
{
    const double value = (p.x - u.x) * (v.y - u.y) - (v.x - u.x) * (p.y - u.y);
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

double triangleArea(bm_point apex, bm_point a, bm_point b)
{
    return std::fabs(bmk::crossOf(bmk::sub(a, apex), bmk::sub(b, apex))) / 2;
}

// Strictly on opposite sides of the line through a and b.
bool strictlyApart(bm_point a, bm_point b, bm_point p, bm_point q)
{
    const int sp = bmk::crossSignOf(bmk::sub(b, a), bmk::sub(p, a));
    const int sq = bmk::crossSignOf(bmk::sub(b, a), bmk::sub(q, a));
    return sp != 0 && sq != 0 && sp != sq;
}

} // namespace

bool bm_segment_handlesForward(const bm_segment &s)
{
    const double front = bmk::dotOf(bmk::sub(s.c1, s.p0), bmk::sub(s.p3, s.p0));
    const double back = bmk::dotOf(bmk::sub(s.c2, s.p3), bmk::sub(s.p0, s.p3));
    return !(front < 0) && !(back < 0);
}

bool bm_segment_handlesCross(const bm_segment &s)
{
    return strictlyApart(s.p3, s.c2, s.p0, s.c1) && strictlyApart(s.p0, s.c1, s.p3, s.c2);
}

bool bm_segment_isWithin(const bm_segment &s, double x)
{
    return bmk::within(s.c1, s.p0, x) && bmk::within(s.c2, s.p0, x) && bmk::within(s.p3, s.p0, x);
}

bool bm_segment_hasLoop(const bm_segment &s)
{
    const double eps = bm_kernelEpsilon;
    if (std::fabs(s.p0.x - s.c1.x) + std::fabs(s.p0.y - s.c1.y) < eps ||
        std::fabs(s.p3.x - s.c2.x) + std::fabs(s.p3.y - s.c2.y) < eps)
        return false;
    if (bm_segment_handlesCross(s)) {
        const double a1 = triangleArea(s.p3, s.c2, s.c1);
        const double a2 = triangleArea(s.p3, s.c1, s.p0);
        const double root = std::sqrt(a1) + eps;
        if (root * root >= a2)
            return true;
    }
    return bm_pointInCornerWedge(s.p0, s.c1, s.c2, s.p3) || bm_pointInCornerWedge(s.p3, s.c2, s.c1, s.p0);
}

bool bm_pointNearLine(bm_point a, bm_point b, bm_point p)
{
    if (bmk::equal4(a, b))
        return false;
    const bm_point d = bmk::sub(b, a);
    return std::fabs(bmk::crossOf(d, bmk::sub(p, a))) <= bm_kernelEpsilon * bm_hypot(d.x, d.y);
}

bool bm_pointInTriangle(bm_point a, bm_point b, bm_point c, bm_point p)
{
    const int s1 = triangleEdgeSign(a, c, p);
    const int s2 = triangleEdgeSign(c, b, p);
    const int s3 = triangleEdgeSign(b, a, p);
    const auto opposite = [](int x, int y) { return x != 0 && y != 0 && x != y; };
    return !opposite(s1, s2) && !opposite(s2, s3) && !opposite(s1, s3);
}

bool bm_pointInCornerWedge(bm_point t, bm_point o, bm_point d, bm_point b)
{
    if (!bm_pointInTriangle(t, d, o, b))
        return false;
    const bm_point toT = bmk::sub(t, o), toD = bmk::sub(d, o);
    const auto at = [&](bm_point v, double f) { return bmk::add(o, bmk::scale(v, f)); };
    return bm_pointInTriangle(o, at(toT, 0.25), d, b) || bm_pointInTriangle(o, at(toD, 0.25), t, b) ||
           bm_pointInTriangle(o, at(toT, 0.5), at(toD, 0.75), b) ||
           bm_pointInTriangle(o, at(toT, 0.75), at(toD, 0.5), b);
}

double bm_segment_minSpeedParam(const bm_segment &s)
{
    bm_cubicForm fx, fy;
    bm_segment_coefficients(s, &fx, &fy);
    bm_quadForm dx, dy;
    bm_poly_derivative(fx, &dx);
    bm_poly_derivative(fy, &dy);
    // |B'(t)|^2 = g t^4 + h t^3 + C t^2 + B t + A
    const double g = dx.d2 * dx.d2 + dy.d2 * dy.d2;
    const double h = 2 * (dx.d1 * dx.d2 + dy.d1 * dy.d2);
    const double c = 2 * (dx.d0 * dx.d2 + dy.d0 * dy.d2) + dx.d1 * dx.d1 + dy.d1 * dy.d1;
    const double b = 2 * (dx.d0 * dx.d1 + dy.d0 * dy.d1);
    const double a = dx.d0 * dx.d0 + dy.d0 * dy.d0;
    double roots[3];
    const int count = bm_solveCubic(4 * g, 3 * h, 2 * c, b, roots);
    const auto speed = [&](double t) { return (((g * t + h) * t + c) * t + b) * t + a; };
    double best = 0.5, bestSpeed = 0;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const double t = roots[i];
        if (!(t > 0 && t < 1))
            continue;
        if (!found || speed(t) < bestSpeed) {
            best = t;
            bestSpeed = speed(t);
            found = true;
        }
    }
    return best;
}

bm_point bm_segment_pointBeforeEnd(const bm_segment &s, double distance)
{
    if (bmk::equal4(s.c1, s.c2) && (bmk::equal4(s.c1, s.p0) || bmk::equal4(s.c2, s.p3)))
        return s.p0;
    double low = 0.004, high = 0.8;
    bm_point q = s.p3;
    for (int i = 0; i < 7; ++i) {
        const double g = (low + high) / 2;
        bm_segment left;
        bm_segment_split(1 - g, s, &left, nullptr);
        q = left.p3;
        if (distance >= bm_quickLength(q, s.p3))
            low = g;
        else
            high = g;
    }
    return q;
}

bool bm_segment_sidePoints(const bm_segment &s, bm_point *left, bm_point *right, double t, double distance)
{
    bm_segment line = s;
    bm_segment_normalizeLine(&line);
    bm_segment after;
    bm_segment_split(t, line, nullptr, &after);
    const bm_point p = after.p0;
    bm_point toward = after.c1;
    if (bmk::equal4(toward, p))
        toward = bmk::equal4(after.c2, p) ? after.p3 : after.c2;
    const double dx = toward.x - p.x, dy = toward.y - p.y;
    const double half = bm_kernelEpsilon / 2;
    const double b = std::max(half, distance);
    const double g = std::fabs(dx) + std::fabs(dy);
    if (b > g)
        return false;
    const double ox = dy * b / (half + std::fabs(dy));
    const double oy = dx * b / g;
    if (right)
        *right = {p.x + ox, p.y - oy};
    if (left)
        *left = {p.x - ox, p.y + oy};
    return true;
}

int bm_crossSign(double ax, double ay, double bx, double by)
{
    const double value = ay * bx - ax * by;
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

int bm_crossSignTolerant(double ax, double ay, double bx, double by)
{
    const double value = ay * bx - ax * by;
    if (std::fabs(value) <= (std::fabs(ax) + std::fabs(ay) + std::fabs(bx) + std::fabs(by)) / 4000)
        return 0;
    return value > 0 ? 1 : -1;
}

bm_point bm_movePoint(bm_point v, double distance, bm_point from)
{
    const float fx = float(v.x), fy = float(v.y);
    const double length = std::sqrt(fx * fx + fy * fy);
    if (!(length > bm_kernelEpsilon))
        return from;
    double ox, oy;
    if (std::fabs(v.x) > std::fabs(v.y)) {
        ox = v.x * distance / length;
        oy = ox * v.y / v.x;
    } else {
        oy = v.y * distance / length;
        ox = oy * v.x / v.y;
    }
    return {from.x + ox, from.y + oy};
}

void bm_box_addNode(bm_box *box, const bm_node *node)
{
    bmk::boxAdd(*box, node->c1);
    bmk::boxAdd(*box, node->c2);
    bmk::boxAdd(*box, node->p);
}

bool bm_box_intersect(const bm_box *a, const bm_box *b, bm_box *out)
{
    if (!a && !b)
        return false;
    if (!a || !b) {
        if (out)
            *out = a ? *a : *b;
        return true;
    }
    if (!bmk::boxesMeet(*a, *b))
        return false;
    if (out)
        *out = {std::max(a->xMin, b->xMin), std::max(a->yMin, b->yMin), std::min(a->xMax, b->xMax),
                std::min(a->yMax, b->yMax)};
    return true;
}

void bm_box_union(const bm_box &a, const bm_box &b, bm_box *out)
{
    *out = {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
}
