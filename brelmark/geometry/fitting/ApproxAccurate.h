#pragma once

#include "brelmark/geometry/fitting/Approx.h"

#include <array>
#include <vector>

namespace bm {

// The least-squares cubic of Approx, refined: the fed segments are kept and their ends are
// re-parameterised by their nearest points on the fitted curve, which is then solved again.
class ApproxAccurate : public Approx {
public:
    static constexpr int kPolylineSize = kMaxRenderSamples + 1;

    struct Segment {
        bool isCurve = false;
        Curve curve;          // a line uses only q3
        double parameter = 0; // the running length at the segment's end
    };

    // The curve being refined: its flattening (point, cumulative chord length) and power form.
    int polylineCount = 0;
    double polylineLength = 0;
    std::array<PointU, kPolylineSize> polyline{};
    Point a1;
    Point a2;
    Point a3;
    std::vector<Segment> segments;

    void begin(const Point &p) override;
    void curveTo(const Curve &curve) override;
    void lineTo(const Point &p) override;

    // Solves, then runs up to `passes` refinement passes; stops early once the handles settle.
    Curve fit(const Point &startTangent, const Point &endTangent, int passes);

    // Other names for begin, lineTo, curveTo and fit.
    void start(const Point &p) { begin(p); }
    void addPoint(const Point &p) { lineTo(p); }
    void addCurve(const Point &p0, const Point &p1, const Point &p2, const Point &p3) { curveTo({p0, p1, p2, p3}); }
    using Approx::addCurve;
    Curve fitCubic(const Point &startDirection, const Point &endDirection, int rounds)
    {
        return fit(startDirection, endDirection, rounds);
    }

private:
    bool preparePass(const Curve &current);
    double nearestParameter(const Point &e, double previous) const;
    double newtonStep(const Point &e, double u) const;
};

} // namespace bm
