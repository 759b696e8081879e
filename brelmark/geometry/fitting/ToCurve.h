#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Point.h"

#include <vector>

namespace bm {

// Turns runs of TrueType-style quadratic points into cubic curves. A run is its start, the
// off-curve points fed since, and the on-curve point that ends it; each run becomes one cubic
// when a direct fit or the refined approximation stays within `tolerance`, else it is split
// at an implied on-curve point.
// The single mode takes one point at a time; the row mode takes one point per master and
// fits a run only when every master fits, so all masters get the same curves.
class ToCurve {
public:
    static constexpr int kGrowth = 256; // slots added whenever a run buffer fills
    static constexpr double kDefaultTolerance = 3.0;

    Point startPoint;
    std::vector<Point> startRow;
    double tolerance = kDefaultTolerance; // compared with squared distances
    bool forceCurves = false; // straight runs become cubics; skips the shortcut fits' tests
    std::vector<Point> points; // single-mode run buffer; its size counts slots, not points
    std::vector<std::vector<Point>> rows; // row-mode run buffer, one point per master
    int count = 0; // points (rows) of the current run, its start included

    ToCurve();
    virtual ~ToCurve() = default;

    virtual void emitLine(const Point &p) = 0;
    virtual void emitCurve(const Curve &curve) = 0;
    virtual void begin(const Point &p);
    virtual void close();
    virtual void restart(const Point &p);
    virtual void emitLines(const std::vector<Point> &row);
    virtual void emitCurves(const std::vector<Curve> &curves);
    virtual void beginRow(const std::vector<Point> &row);

    // Another name for begin.
    void start(const Point &p) { begin(p); }

    void reset();
    // `end` makes the point the run's end and fits the run; `emit` lets a straight run be a line.
    // A run end with no contour begun begins one at the point.
    void addPoint(const Point &p, bool end, bool emit);
    void addRow(const std::vector<Point> &row, bool end, bool emit);

private:
    void fitSingleRun(const Point &p, int m, bool emit);
    void approximateOrSplitSingleRun(int m);
    void splitSingleRun(int m);
    void fitRowRun(const std::vector<Point> &row, int m, bool emit);
    void approximateOrSplitRowRun(int m, std::size_t masters);
    void splitRowRun(int m, std::size_t masters);
    std::vector<Point> masterRun(int m, std::size_t master) const;
    std::size_t runMasters(int m) const;
    void growRows(std::size_t masters);
};

} // namespace bm
