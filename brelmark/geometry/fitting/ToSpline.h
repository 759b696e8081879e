#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bm {

class Transfer;

// Replaces cubic curves by runs of quadratic off-curve points. Each cubic tries, in order,
// one off-curve point at the crossing of its handles, two off-curve points, and evenly
// spaced runs of 2 to 10 off-curve points, taking the first that stays within `tolerance`.
// The results leave through emitPoint; the row form (convertCurves) converts the
// corresponding cubics of several masters with the same decisions and emits one point per
// master through emitPoints, so every master gets the same number of points.
class ToSpline {
public:
    static constexpr double kDefaultTolerance = 2.0;

    bool roundCoordinates = false; // inputs and computed points go to whole units
    bool longSplines = true;       // false puts an on-curve point after every two off-curve points
    Point current;                 // the last on-curve point sent
    double tolerance = kDefaultTolerance; // bound on squared distances in fits
    std::int32_t mode;             // 0 automatic, 1, 2 or 3 forced off-curve points

    explicit ToSpline(int mode);
    virtual ~ToSpline() = default;

    virtual void emitPoint(const Point &p, bool onCurve) = 0;
    virtual void start(const Point &p);
    virtual void convertCurve(const Curve &curve);
    virtual void lineTo(const Point &p);
    virtual void finish();
    virtual void emitPoints(const std::vector<Point> &points, bool onCurve) = 0;

    // One cubic per master, each starting at that master's current point.
    void convertCurves(const std::vector<Curve> &curves);
    // Whether the quadratic (s, q, e) stays within tolerance of the cubic's part [t0, t1].
    bool fits(const Curve &curve, double t0, double t1, const Point &s, const Point &q, const Point &e) const;

private:
    using Curves = std::vector<Curve>;
    using Row = std::vector<Point>;

    void convertFromHandles(const Curves &curves, bool single);
    void convertRetractedStart(const Curves &curves, bool single);
    void convertRetractedEnd(const Curves &curves, bool single);
    bool emitIfTiny(const Curves &curves, bool single, const std::function<bool(const Curve &)> &tiny);
    void convertHalf(const Curves &halves, bool single);
    void emitRetractedHalf(const Curves &halves, bool single, const std::function<Point(const Curve &)> &near);
    bool tryOne(const Curves &curves, bool single);
    bool tryTwo(const Curves &curves, bool single);
    void convertRuns(const Curves &curves, bool single);
    bool trySplit(const Curves &curves, int n, bool single);
    Row splitRun(const Curve &curve, int n) const;
    bool splitRunFits(const Curve &curve, const Row &run) const;
    void emitRow(const Row &row, bool onCurve, bool single);
    Point rounded(const Point &p) const;

    int depth_ = 0; // nesting of the halving of retracted handles
};

// Sends the converter's points to a transfer: on-curve points as lineTo, off-curve points as
// offCurve, never smooth. The row form sends the first master's points.
class MakeSplinesTransfer : public ToSpline {
public:
    explicit MakeSplinesTransfer(Transfer &target, int mode = 0) : ToSpline(mode), target_(target) {}

    void emitPoint(const Point &p, bool onCurve) override;
    void emitPoints(const std::vector<Point> &points, bool onCurve) override;

private:
    Transfer &target_;
};

} // namespace bm

// The point with both coordinates rounded half away from zero when `round` is set.
bm::Point bm_roundPoint(const bm::Point &p, bool round);
