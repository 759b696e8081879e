#include "brelmark/outlines/tracer/TraceEngine.h"
#include "brelmark/outlines/tracer/TraceGeometry.h"

#include <algorithm>
#include <cmath>

namespace tracer {

namespace {

constexpr double kSingleEdgeHandle = 0.3;
constexpr int kCubicFitPasses = 4;

// The vertices of a run and their chord-length parameters.
struct RunPoints {
    std::vector<bm::Point> points;
    std::vector<double> params;
};

RunPoints runPoints(const std::vector<Edge *> &run)
{
    RunPoints r;
    r.points.push_back(run.front()->start->point());
    for (const Edge *edge : run)
        r.points.push_back(edge->end->point());
    r.params.assign(r.points.size(), 0);
    for (std::size_t i = 1; i < r.points.size(); ++i)
        r.params[i] = r.params[i - 1] + (r.points[i] - r.points[i - 1]).len();
    const double total = r.params.back();
    for (double &u : r.params)
        u = total > 0 ? u / total : 0;
    r.params.back() = 1;
    return r;
}

bm::Point quadraticAt(const bm::Point &s, const bm::Point &q, const bm::Point &e, double u)
{
    const double v = 1 - u;
    return s * (v * v) + q * (2 * u * v) + e * (u * u);
}

struct TraceCubic {
    bm::Point p0, p1, p2, p3;

    bm::Point at(double u) const
    {
        const double v = 1 - u;
        return p0 * (v * v * v) + p1 * (3 * u * v * v) + p2 * (3 * u * u * v) + p3 * (u * u * u);
    }

    bm::Point derivative(double u) const
    {
        const double v = 1 - u;
        return ((p1 - p0) * (v * v) + (p2 - p1) * (2 * u * v) + (p3 - p2) * (u * u)) * 3;
    }
};

// The largest distance of a run's vertices, and of its edges' middles, from a cubic, with
// the vertex to blame: a vertex for itself, an edge middle for the edge's end.
struct CubicDeviation {
    double distance = 0;
    std::size_t vertex = 0;

    void consider(double d, std::size_t v)
    {
        if (d > distance) {
            distance = d;
            vertex = v;
        }
    }
};

CubicDeviation cubicDeviation(const TraceCubic &c, const RunPoints &r)
{
    CubicDeviation worst;
    const std::size_t last = r.points.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        worst.consider((c.at(r.params[i]) - r.points[i]).len(), i);
    for (std::size_t i = 0; i < last; ++i) {
        const bm::Point middle = (r.points[i] + r.points[i + 1]) / 2;
        worst.consider((c.at((r.params[i] + r.params[i + 1]) / 2) - middle).len(), i + 1);
    }
    return worst;
}

// Handle lengths along the unit end directions that fit the points best (least squares over
// the Bernstein weights); false when the system is singular or a handle points backwards.
bool solveHandles(const RunPoints &r, const bm::Point &d0, const bm::Point &d1, TraceCubic &c)
{
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    const bm::Point s = c.p0;
    const bm::Point e = c.p3;
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        const double u = r.params[i];
        const double v = 1 - u;
        const double b0 = v * v * v, b1 = 3 * u * v * v, b2 = 3 * u * u * v, b3 = u * u * u;
        const bm::Point a1 = d0 * b1;
        const bm::Point a2 = d1 * b2;
        const bm::Point rest = r.points[i] - (s * (b0 + b1) + e * (b2 + b3));
        c00 += bm::dot(a1, a1);
        c01 += bm::dot(a1, a2);
        c11 += bm::dot(a2, a2);
        x0 += bm::dot(rest, a1);
        x1 += bm::dot(rest, a2);
    }
    const double det = c00 * c11 - c01 * c01;
    if (det < kTraceEpsilon)
        return false;
    const double alpha = (x0 * c11 - x1 * c01) / det;
    const double beta = (c00 * x1 - c01 * x0) / det;
    if (alpha < 0 || beta < 0)
        return false;
    c.p1 = s + d0 * alpha;
    c.p2 = e + d1 * beta;
    return true;
}

// One Gauss-Newton step on each inner parameter towards its vertex's nearest curve point.
void improveParams(const TraceCubic &c, RunPoints &r)
{
    for (std::size_t i = 1; i + 1 < r.points.size(); ++i) {
        const bm::Point d = c.derivative(r.params[i]);
        const double dd = bm::squaredLength(d);
        if (dd > 0)
            r.params[i] = std::clamp(r.params[i] + bm::dot(r.points[i] - c.at(r.params[i]), d) / dd, 0.0, 1.0);
    }
}

} // namespace

RunFit Tracer::fitRun(const std::vector<Edge *> &run) const
{
    return mode_ == 2 ? fitQuadratic(run) : fitCubic(run);
}

RunFit Tracer::fitQuadratic(const std::vector<Edge *> &run) const
{
    RunFit fit;
    const bm::Point s = run.front()->start->point();
    const bm::Point t0 = run.front()->startTangent;
    if (run.size() == 1) {
        fit.controls.push_back(s + t0);
        fit.accepted = true;
        return fit;
    }
    const bm::Point e = run.back()->end->point();
    const bm::Point t1 = run.back()->endTangent;
    if (std::fabs(bm::cross(t0.direction(), t1.direction())) < kTraceEpsilon)
        return fit;
    const bm::Point k = e - s;
    const double den = bm::cross(t0, t1);
    const double lambda = bm::cross(k, t1) / den;
    const double mu = bm::cross(k, t0) / den;
    if (lambda < 0 || mu < 0)
        return fit;
    const bm::Point control = s + t0 * lambda;
    const RunPoints r = runPoints(run);
    double worst = 0;
    for (std::size_t i = 1; i + 1 < r.points.size(); ++i) {
        const double d = (quadraticAt(s, control, e, r.params[i]) - r.points[i]).len();
        if (d >= worst) {
            worst = d;
            fit.worst = i;
        }
    }
    fit.accepted = worst < curveFit_;
    if (fit.accepted)
        fit.controls.push_back(control);
    return fit;
}

RunFit Tracer::fitCubic(const std::vector<Edge *> &run) const
{
    if (run.size() == 1)
        return singleCubic(run.front());
    RunFit fit;
    RunPoints r = runPoints(run);
    const bm::Point d0 = run.front()->startTangent.direction();
    const bm::Point d1 = run.back()->endTangent.direction();
    TraceCubic c{r.points.front(), {}, {}, r.points.back()};
    for (int pass = 0; pass < kCubicFitPasses; ++pass) {
        if (!solveHandles(r, d0, d1, c)) {
            fit.worst = 0;
            return fit;
        }
        const CubicDeviation deviation = cubicDeviation(c, r);
        if (deviation.distance < curveFit_) {
            fit.accepted = true;
            fit.controls = {c.p1, c.p2};
            return fit;
        }
        const std::size_t runEnd = r.points.size() - 1;
        fit.worst = deviation.vertex == runEnd ? runEnd - 1 : deviation.vertex;
        improveParams(c, r);
    }
    return fit;
}

// One edge as the cubic of its tangents; a line when both ends are corners or when that
// cubic strays further than the tolerance from the chord.
RunFit Tracer::singleCubic(const Edge *edge) const
{
    RunFit fit;
    fit.accepted = true;
    if (edge->start->type == rtCorner && edge->end->type == rtCorner)
        return fit;
    const TraceCubic c{edge->start->point(), edge->start->point() + edge->startTangent * kSingleEdgeHandle,
                       edge->end->point() + edge->endTangent * kSingleEdgeHandle, edge->end->point()};
    if (distanceToLine(c.at(0.5), c.p0, c.p3) > tolerance_)
        return fit;
    fit.controls = {c.p1, c.p2};
    return fit;
}

} // namespace tracer
