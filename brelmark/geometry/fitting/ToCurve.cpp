#include "brelmark/geometry/fitting/ToCurve.h"

#include "brelmark/geometry/pens/MeasuringPens.h"
#include "brelmark/geometry/fitting/QuadraticRunFit.h"

#include <algorithm>

namespace bm {

ToCurve::ToCurve() { reset(); }

void ToCurve::reset()
{
    count = 0;
    points.assign(kGrowth, Point());
    rows.clear();
    tolerance = kDefaultTolerance;
}

void ToCurve::begin(const Point &p)
{
    count = 1;
    points[0] = p;
    startPoint = p;
}

void ToCurve::close()
{
    if (count > 1)
        addPoint(startPoint, true, true);
}

void ToCurve::restart(const Point &p)
{
    count = 1;
    points[0] = p;
}

void ToCurve::emitLines(const std::vector<Point> &) {}

void ToCurve::emitCurves(const std::vector<Curve> &) {}

void ToCurve::beginRow(const std::vector<Point> &row)
{
    count = 1;
    if (rows.size() < 2)
        growRows(row.size());
    rows[0] = row;
    startRow = rows[0];
}

void ToCurve::growRows(std::size_t masters)
{
    rows.resize(rows.size() + kGrowth, std::vector<Point>(masters));
}

void ToCurve::addPoint(const Point &p, bool end, bool emit)
{
    if (count >= int(points.size()))
        points.resize(points.size() + kGrowth);
    if (end && count == 0) {
        // Nothing precedes the point: it can only start the contour.
        begin(p);
        return;
    }
    if (!end) {
        points[count++] = p;
        return;
    }
    fitSingleRun(p, count - 1, emit);
    count = 1;
    points[0] = p;
}

void ToCurve::fitSingleRun(const Point &p, int m, bool emit)
{
    if (m == 0) {
        if (forceCurves)
            emitCurve(Curve(points[0], p));
        else if (emit)
            emitLine(p);
        return;
    }
    if (m == 1) {
        emitCurve(raisedQuadratic(points[0], points[1], p));
        return;
    }
    points[m + 1] = p;
    const Point *run = points.data();
    if (m == 2) {
        const Curve candidate = twoPieceCubic(run);
        if (forceCurves || cubicFollowsRun(candidate, run, m, tolerance))
            emitCurve(candidate);
        else
            approximateOrSplitSingleRun(m);
        return;
    }
    const RunLeastSquares fit(run, m);
    Curve curve;
    if (fit.constrained(curve) && (forceCurves || cubicFollowsRun(curve, run, m, tolerance))) {
        emitCurve(curve);
        return;
    }
    curve = fit.unconstrained();
    aimHandlesAlongTangents(curve, run, m);
    if (cubicFollowsRun(curve, run, m, tolerance))
        emitCurve(curve);
    else
        approximateOrSplitSingleRun(m);
}

void ToCurve::approximateOrSplitSingleRun(int m)
{
    const Point *run = points.data();
    const Curve sixfold = approximateRunSixfold(run, m);
    if (cubicFollowsRun(scaledCurve(sixfold, 1.0 / 6), run, m, tolerance))
        emitCurve(runCurveFromSixfold(sixfold, run, m));
    else
        splitSingleRun(m);
}

// Splits the run at the implied on-curve point nearest its middle and fits both halves.
void ToCurve::splitSingleRun(int m)
{
    const std::vector<Point> run(points.begin(), points.begin() + m + 2);
    const int j = (m + 2) / 2;
    // P0 .. P(j-1) already sit in the buffer as the first half's start and intermediates.
    count = j;
    addPoint((run[j - 1] + run[j]) / 2, true, true);
    for (int i = j; i <= m; ++i)
        addPoint(run[i], false, true);
    addPoint(run[m + 1], true, true);
}

void ToCurve::addRow(const std::vector<Point> &row, bool end, bool emit)
{
    if (count >= int(rows.size()))
        growRows(row.size());
    if (end && count == 0) {
        // Nothing precedes the first row: it only starts the contour.
        beginRow(row);
        return;
    }
    if (!end) {
        rows[count++] = row;
        return;
    }
    fitRowRun(row, count - 1, emit);
    count = 1;
    rows[0] = row;
}

void ToCurve::fitRowRun(const std::vector<Point> &row, int m, bool emit)
{
    if (m == 0) {
        if (emit)
            emitLines(row);
        return;
    }
    rows[m + 1] = row;
    const std::size_t masters = runMasters(m);
    std::vector<Curve> curves(masters);
    for (std::size_t master = 0; master < masters; ++master) {
        const std::vector<Point> run = masterRun(m, master);
        Curve &curve = curves[master];
        bool fits = true;
        if (m == 1) {
            curve = raisedQuadratic(run[0], run[1], run[2]);
        } else if (m == 2) {
            curve = twoPieceCubic(run.data());
            fits = cubicFollowsRun(curve, run.data(), m, tolerance);
        } else {
            const RunLeastSquares fit(run.data(), m);
            fits = fit.constrained(curve) && cubicFollowsRun(curve, run.data(), m, tolerance);
            if (!fits) {
                curve = fit.unconstrained();
                fits = cubicFollowsRun(curve, run.data(), m, tolerance);
            }
        }
        if (!fits) {
            approximateOrSplitRowRun(m, masters);
            return;
        }
    }
    emitCurves(curves);
}

void ToCurve::approximateOrSplitRowRun(int m, std::size_t masters)
{
    std::vector<Curve> curves(masters);
    for (std::size_t master = 0; master < masters; ++master) {
        const std::vector<Point> run = masterRun(m, master);
        const Curve sixfold = approximateRunSixfold(run.data(), m);
        if (!cubicFollowsRun(scaledCurve(sixfold, 1.0 / 6), run.data(), m, tolerance)) {
            splitRowRun(m, masters);
            return;
        }
        curves[master] = runCurveFromSixfold(sixfold, run.data(), m);
    }
    emitCurves(curves);
}

// Splits every master at the same implied on-curve row and fits both halves.
void ToCurve::splitRowRun(int m, std::size_t masters)
{
    const std::vector<std::vector<Point>> run(rows.begin(), rows.begin() + m + 2);
    const int j = (m + 2) / 2;
    std::vector<Point> split(masters);
    for (std::size_t master = 0; master < masters; ++master)
        split[master] = (run[j - 1][master] + run[j][master]) / 2;
    // Rows 0 .. j-1 already sit in the buffer as the first half's start and intermediates.
    count = j;
    addRow(split, true, true);
    for (int i = j; i <= m; ++i)
        addRow(run[i], false, true);
    addRow(run[m + 1], true, true);
}

// One master's points of the current run, P0 .. P(m+1).
std::vector<Point> ToCurve::masterRun(int m, std::size_t master) const
{
    std::vector<Point> run(m + 2);
    for (int i = 0; i <= m + 1; ++i)
        run[i] = rows[i][master];
    return run;
}

// Masters present in every row of the run, so that rows of uneven size are never overrun.
std::size_t ToCurve::runMasters(int m) const
{
    std::size_t masters = rows[0].size();
    for (int i = 1; i <= m + 1; ++i)
        masters = std::min(masters, rows[i].size());
    return masters;
}

} // namespace bm
