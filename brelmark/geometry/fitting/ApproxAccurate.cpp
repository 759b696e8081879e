#include "brelmark/geometry/fitting/ApproxAccurate.h"

#include <cmath>

namespace bm {

void ApproxAccurate::begin(const Point &p)
{
    Approx::begin(p);
    segments.clear();
}

void ApproxAccurate::curveTo(const Curve &curve)
{
    Approx::curveTo(curve);
    segments.push_back({true, curve, length});
}

void ApproxAccurate::lineTo(const Point &p)
{
    Approx::lineTo(p);
    Segment s;
    s.curve.q3 = p;
    s.parameter = length;
    segments.push_back(s);
}

Curve ApproxAccurate::fit(const Point &startTangent, const Point &endTangent, int passes)
{
    Curve current = solve(startTangent, endTangent);
    const double total = length;
    if (!(total > 0) || passes <= 0 || segments.empty())
        return current;
    for (Segment &s : segments)
        s.parameter /= total;
    for (int pass = 0; pass < passes && preparePass(current); ++pass) {
        // Feed the path again with each segment end at its parameter on the current curve.
        length = 0;
        endPoint = startPoint;
        moments.fill(Point());
        for (Segment &s : segments) {
            const double u = nearestParameter(s.curve.q3, s.parameter);
            if (s.isCurve)
                addCurve(u, s.curve);
            else
                addLine(u, s.curve.q3);
            s.parameter = u;
        }
        const Curve next = solve(startTangent, endTangent);
        const bool settled = fuzzyEqualPoint(next.q1, current.q1) && fuzzyEqualPoint(next.q2, current.q2);
        current.q1 = next.q1;
        current.q2 = next.q2;
        if (settled)
            break;
    }
    return current;
}

// Flattens the current curve with cumulative chord lengths and takes its power form.
bool ApproxAccurate::preparePass(const Curve &current)
{
    std::array<Point, kMaxRenderSamples> samples;
    const int n = current.render(samples, kMaxRenderSamples);
    if (n <= 0)
        return false;
    polyline[0] = PointU(current.q0, 0);
    double run = 0;
    for (int i = 0; i < n; ++i) {
        run += (samples[i] - polyline[i].point()).len();
        polyline[i + 1] = PointU(samples[i], run);
    }
    polylineCount = n + 1;
    polylineLength = run;
    if (!(run > 0))
        return false;
    a1 = (current.q1 - current.q0) * 3;
    a2 = (current.q2 - current.q1 * 2 + current.q0) * 3;
    a3 = current.q3 - current.q2 * 3 + current.q1 * 3 - current.q0;
    return true;
}

// The parameter of the polyline point nearest e (ties go to the one nearest `previous`),
// polished by one Newton step on the exact curve.
double ApproxAccurate::nearestParameter(const Point &e, double previous) const
{
    double best = squaredDistance(e, polyline[0].point());
    double bestU = 0;
    const auto consider = [&](double squared, double u) {
        if (squared < best || (squared == best && std::fabs(u - previous) < std::fabs(bestU - previous))) {
            best = squared;
            bestU = u;
        }
    };
    for (int i = 1; i < polylineCount; ++i) {
        const PointU &from = polyline[i - 1];
        const PointU &to = polyline[i];
        const Point v = to.point() - from.point();
        const Point toE = e - from.point();
        const double w = dot(v, toE);
        if (w <= 0)
            continue;
        const double vv = squaredLength(v);
        if (w >= vv) {
            consider(squaredDistance(e, to.point()), to.u / polylineLength);
        } else {
            const double c = cross(v, toE);
            consider(c * c / vv, (from.u + (to.u - from.u) * w / vv) / polylineLength);
        }
    }
    return newtonStep(e, bestU);
}

double ApproxAccurate::newtonStep(const Point &e, double u) const
{
    const Point origin = polyline[0].point();
    const auto at = [&](double t) { return origin + (a1 + (a2 + a3 * t) * t) * t; };
    const Point d = at(u) - e;
    const Point first = a1 + (a2 * 2 + a3 * (3 * u)) * u;
    const Point second = a2 * 2 + a3 * (6 * u);
    const double denominator = dot(second, d) + squaredLength(first);
    if (denominator == 0)
        return u;
    const double next = u - dot(first, d) / denominator;
    if (!(next >= 0 && next <= 1))
        return u;
    return squaredDistance(at(next), e) <= squaredLength(d) ? next : u;
}

} // namespace bm
