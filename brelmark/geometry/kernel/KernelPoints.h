#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

#include <cmath>

// Small value helpers shared by the kernel's sources.
namespace bm::kernel {

constexpr double kEqual = 1e-4;                    // points that are equal
constexpr double kExact = 1e-7;                    // points that must coincide exactly
constexpr double kNear = 3 * bm_kernelEpsilon;     // ends that count as the same place
constexpr double kEndParam = 0.002;                // parameters this close to an end are at the end

inline bool within(bm_point a, bm_point b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}
inline bool equal4(bm_point a, bm_point b) { return within(a, b, kEqual); }
inline bool equal7(bm_point a, bm_point b) { return within(a, b, kExact); }
inline bool near3(bm_point a, bm_point b) { return within(a, b, kNear); }

inline bm_point add(bm_point a, bm_point b) { return {a.x + b.x, a.y + b.y}; }
inline bm_point sub(bm_point a, bm_point b) { return {a.x - b.x, a.y - b.y}; }
inline bm_point scale(bm_point a, double f) { return {a.x * f, a.y * f}; }
inline bm_point lerp(bm_point a, bm_point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline double dotOf(bm_point a, bm_point b) { return a.x * b.x + a.y * b.y; }
inline double crossOf(bm_point a, bm_point b) { return a.x * b.y - a.y * b.x; }
inline int crossSignOf(bm_point a, bm_point b) { return bm_crossSign(a.x, a.y, b.x, b.y); }

inline bm_segment reversedSegment(const bm_segment &s) { return {s.p3, s.c2, s.c1, s.p0}; }

// The segment that ends at node, starting at the previous node's point.
inline bm_segment nodeSegment(const bm_node *previous, const bm_node *node)
{
    return {previous->p, node->c1, node->c2, node->p};
}

inline bm_point pointAt(const bm_segment &s, double t)
{
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * s.p0.x + b * s.c1.x + c * s.c2.x + d * s.p3.x, a * s.p0.y + b * s.c1.y + c * s.c2.y + d * s.p3.y};
}

inline bm_box emptyBox() { return {bm_emptyBound, bm_emptyBound, -bm_emptyBound, -bm_emptyBound}; }

inline void boxAdd(bm_box &box, bm_point p)
{
    if (p.x < box.xMin)
        box.xMin = p.x;
    if (p.y < box.yMin)
        box.yMin = p.y;
    if (p.x > box.xMax)
        box.xMax = p.x;
    if (p.y > box.yMax)
        box.yMax = p.y;
}

inline bm_box segmentBox(const bm_segment &s)
{
    bm_box box = emptyBox();
    boxAdd(box, s.p0);
    boxAdd(box, s.c1);
    boxAdd(box, s.c2);
    boxAdd(box, s.p3);
    return box;
}

// Overlap on both axes, touching included, after growing a by the margin.
inline bool boxesMeet(const bm_box &a, const bm_box &b, double margin = 0)
{
    return a.xMin - margin <= b.xMax && b.xMin <= a.xMax + margin && a.yMin - margin <= b.yMax &&
           b.yMin <= a.yMax + margin;
}

inline bool boxHolds(const bm_box &box, bm_point p)
{
    return p.x >= box.xMin && p.x <= box.xMax && p.y >= box.yMin && p.y <= box.yMax;
}

} // namespace bm::kernel

// Short name for the kernel's internal helpers in its sources.
namespace bmk = bm::kernel;
