#include "brelmark/geometry/blending/ContourBlend.h"

#include "brelmark/geometry/contours/Contour.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace bm {

namespace {

// Blended legs closer than 2 degrees meet too far away to place a node.
constexpr double kBlendParallelAngle = 0.03490658503988659;
constexpr double kBlendTwoPi = 6.283185307179586;

int nodeBlendSign(double x) { return x >= 0 ? 1 : -1; }

// The turn between two angles, in [0, pi], whatever turn of the circle each is given in.
double blendedAngleGap(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), kBlendTwoPi);
    return std::min(d, kBlendTwoPi - d);
}

struct BlendedLeg {
    Line line;
    double angle = 0;
    double length = 0;
};

// A leg whose centre, angle and length are each blended from a's towards b's.
BlendedLeg blendLeg(const Line &a, const Line &b, double f)
{
    BlendedLeg leg;
    const double la = a.length();
    const double lb = b.length();
    leg.angle = a.blendAngle(b, la, lb, f);
    leg.length = la + (lb - la) * f;
    leg.line = Line::fromCenter(a.center() + (b.center() - a.center()) * f, leg.length, leg.angle);
    return leg;
}

Point blendByLegAngles(const Line &inA, const Line &outA, const Line &inB, const Line &outB, double fx)
{
    const Point linear = inA.q1 + (inB.q1 - inA.q1) * fx;
    const BlendedLeg in = blendLeg(inA, inB, fx);
    const BlendedLeg out = blendLeg(outA, outB, fx);
    if (in.length == 0 || out.length == 0 || blendedAngleGap(in.angle, out.angle) < kBlendParallelAngle)
        return linear;
    // Legs that point in opposite directions have no meeting point either.
    Point meet;
    return in.line.intersect(out.line, meet) ? meet : linear;
}

// A smooth node's ratio along the line between its neighbours, signed by which side it lies on.
double ratioAlongSpan(const Line &in, const Point &span)
{
    return in.length() * nodeBlendSign(dot(in.q1 - in.q0, span)) / span.len();
}

Point blendByCoordinates(const Line &inA, const Line &outA, const Line &inB, const Line &outB, double fx,
                         double fy)
{
    const Point linear = inA.q1 + (inB.q1 - inA.q1).scaled(fx, fy);
    if (!inA.direction().collinear(outA.direction()))
        return linear;
    const Point spanA = outA.q1 - inA.q0;
    const Point spanB = outB.q1 - inB.q0;
    if (squaredLength(spanA) == 0 || squaredLength(spanB) == 0)
        return linear;
    const double hA = ratioAlongSpan(inA, spanA);
    const double hB = ratioAlongSpan(inB, spanB);
    const double h = hA + (hB - hA) * fx;
    const Point prev = inA.q0 + (inB.q0 - inA.q0).scaled(fx, fy);
    const Point next = outA.q1 + (outB.q1 - outA.q1).scaled(fx, fy);
    return prev + (next - prev) * h;
}

// The last node repeats the first.
bool endsWithClosingRepeat(const Contour &c)
{
    return c.nodes.size() >= 2 && fuzzyEqualPoint(c.nodes.back().point, c.nodes.front().point);
}

} // namespace

Point blendNodePoint(const Line &inA, const Line &outA, const Line &inB, const Line &outB, double fx,
                     double fy, int angleMode)
{
    return angleMode != 0 ? blendByLegAngles(inA, outA, inB, outB, fx)
                          : blendByCoordinates(inA, outA, inB, outB, fx, fy);
}

Contour::Contour(const Contour &a, const Contour &b, double fx, double fy, int angleMode)
{
    if (a.nodes.size() != b.nodes.size() || a.nodes.empty())
        return;
    auto pa = std::prev(a.nodes.end());
    auto pb = std::prev(b.nodes.end());
    // A repeated closing node would make a zero-length incoming leg for the first node.
    if (endsWithClosingRepeat(a) && endsWithClosingRepeat(b)) {
        --pa;
        --pb;
    }
    for (auto na = a.nodes.begin(), nb = b.nodes.begin(); na != a.nodes.end(); ++na, ++nb) {
        auto sa = std::next(na);
        auto sb = std::next(nb);
        if (sa == a.nodes.end()) {
            sa = a.nodes.begin();
            sb = b.nodes.begin();
            if (a.nodes.size() >= 2 && fuzzyEqualPoint(na->point, sa->point) && fuzzyEqualPoint(nb->point, sb->point)) {
                ++sa;
                ++sb;
            }
        }
        Node node = *na;
        node.point = blendNodePoint(Line(pa->point, na->point), Line(na->point, sa->point),
                                    Line(pb->point, nb->point), Line(nb->point, sb->point), fx, fy, angleMode);
        nodes.push_back(node);
        pa = na;
        pb = nb;
    }
}

} // namespace bm
