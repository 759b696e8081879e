#include "brelmark/geometry/strokes/ParallelGeometry.h"

#include "brelmark/geometry/curves/Line.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// Below this |sine| two directions count as parallel.
constexpr double kParallelDirectionsSine = 0.08;
// A refined crossing parameter is close enough once its point lies this near (squared).
constexpr double kParallelCrossingSquared = 3;
constexpr int kParallelCrossingHalvings = 15;

// A curve as a polyline from its start, each point with its curve parameter.
struct ParallelPolyline {
    std::vector<bm::Point> points;
    std::vector<double> params;
};

ParallelPolyline parallelPolyline(const bm::Curve &curve)
{
    std::array<bm::PointU, bm::kMaxRenderSamples> samples;
    const int n = bm::Curve::flatten(samples, curve, bm::kMaxRenderSamples);
    ParallelPolyline line;
    line.points.push_back(curve.q0);
    line.params.push_back(0);
    for (int i = 0; i < n; ++i) {
        line.points.push_back(samples[std::size_t(i)].point());
        line.params.push_back(samples[std::size_t(i)].u / samples[std::size_t(n - 1)].u);
    }
    return line;
}

// Halves [t0, t1] towards the end nearer the crossing until its middle lies near it.
double refineParallelCrossing(const bm::Curve &curve, double t0, double t1, const bm::Point &crossing)
{
    for (int i = 0; i < kParallelCrossingHalvings; ++i) {
        const double mid = (t0 + t1) / 2;
        if (bm::squaredDistance(curve.pointAt(mid), crossing) <= kParallelCrossingSquared)
            break;
        if (bm::squaredDistance(curve.pointAt(t0), crossing) < bm::squaredDistance(curve.pointAt(t1), crossing))
            t1 = mid;
        else
            t0 = mid;
    }
    return (t0 + t1) / 2;
}

} // namespace

bm::Point bm_offsetPoint(const bm::Point &p, const bm::Point &a, const bm::Point &b, double dx, double dy)
{
    const bm::Point u = (b - a).direction();
    return {p.x + u.y * dx, p.y - u.x * dy};
}

bool bm_intersectDirectedLines(const bm::Point &p, const bm::Point &u, const bm::Point &q, const bm::Point &v,
                               bm::Point &meeting)
{
    const double sine = u.x * v.y - v.x * u.y;
    if (!(std::fabs(sine) >= kParallelDirectionsSine))
        return false;
    const double t = ((p.y - q.y) * u.x - (p.x - q.x) * u.y) / sine;
    meeting = q + v * t;
    return true;
}

bool bm_intersectCurves(const bm::Curve &a, const bm::Curve &b, bm::Point &crossing, double &ta, double &tb)
{
    const ParallelPolyline pa = parallelPolyline(a);
    const ParallelPolyline pb = parallelPolyline(b);
    for (std::size_t i = 0; i + 1 < pa.points.size(); ++i) {
        const bm::Line la(pa.points[i], pa.points[i + 1]);
        for (std::size_t j = 0; j + 1 < pb.points.size(); ++j) {
            if (!la.intersection(bm::Line(pb.points[j], pb.points[j + 1]), crossing))
                continue;
            ta = refineParallelCrossing(a, pa.params[i], pa.params[i + 1], crossing);
            tb = refineParallelCrossing(b, pb.params[j], pb.params[j + 1], crossing);
            return true;
        }
    }
    return false;
}
