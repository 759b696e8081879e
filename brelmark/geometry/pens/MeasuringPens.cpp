#include "brelmark/geometry/pens/MeasuringPens.h"

namespace bm {

namespace {

constexpr int kPenLengthQuality = 10;

bool bboxValueBetween(double v, double a, double b) { return a <= b ? a <= v && v <= b : b <= v && v <= a; }

bool handleInsideEndBox(const Point &h, const Point &a, const Point &b)
{
    return bboxValueBetween(h.x, a.x, b.x) && bboxValueBetween(h.y, a.y, b.y);
}

// One Newton step on the derivative component. The root solver loses digits when the squared
// term is mere rounding noise, as it is for raised quadratic pieces far from the origin.
double polishedExtremum(const Curve &c, bool horizontal, double t)
{
    const Point slope = c.derivative(t);
    const Point bend = c.secondDerivative(t);
    const double f = horizontal ? slope.x : slope.y;
    const double df = horizontal ? bend.x : bend.y;
    if (df == 0)
        return t;
    const double refined = t - f / df;
    return refined > 0 && refined < 1 ? refined : t;
}

} // namespace

double TransferArea::areaTerm(const Curve &c)
{
    const Point &p0 = c.q0;
    const Point &p1 = c.q1;
    const Point &p2 = c.q2;
    const Point &p3 = c.q3;
    return ((p1.x - p0.x) * (10 * p0.y + 6 * p1.y + 3 * p2.y + p3.y)
            + (p2.x - p1.x) * (4 * p0.y + 6 * p1.y + 6 * p2.y + 4 * p3.y)
            + (p3.x - p2.x) * (p0.y + 3 * p1.y + 6 * p2.y + 10 * p3.y))
           / 20;
}

bool PieceMeasurePen::beginContour(int, int)
{
    total = 0;
    pendingQuad = false;
    return true;
}

void PieceMeasurePen::moveTo(const Point &p, int)
{
    current = start = p;
    pendingQuad = false;
}

void PieceMeasurePen::finishRunOrLine(const Point &p)
{
    if (pendingQuad) {
        total += measureCurve(raisedQuadratic(quadStart, quadOff, p));
        pendingQuad = false;
    } else {
        total += measureLine(current, p);
    }
}

void PieceMeasurePen::lineTo(const Point &p, int)
{
    finishRunOrLine(p);
    current = p;
}

void PieceMeasurePen::offCurve(const Point &p, int)
{
    if (pendingQuad) {
        const Point implied = (quadOff + p) / 2;
        total += measureCurve(raisedQuadratic(quadStart, quadOff, implied));
        quadStart = implied;
    } else {
        quadStart = current;
        pendingQuad = true;
    }
    quadOff = p;
    current = p;
}

void PieceMeasurePen::curveTo(const Point &c1, const Point &c2, const Point &p, int)
{
    total += measureCurve(Curve(current, c1, c2, p));
    current = p;
}

void PieceMeasurePen::endContour(bool)
{
    if (closingPiece)
        finishRunOrLine(start);
    pendingQuad = false;
}

bool CountLenTransfer::beginContour(int open, int nodeCount)
{
    // An open contour ends where its last segment ends: no piece back to the start.
    closingPiece = open == 0;
    return PieceMeasurePen::beginContour(open, nodeCount);
}

double CountLenTransfer::measureCurve(const Curve &c) const { return c.length(kPenLengthQuality); }

void BboxEngine::addCurve(const Curve &c)
{
    if (!handleInsideEndBox(c.q1, c.q0, c.q3) || !handleInsideEndBox(c.q2, c.q0, c.q3)) {
        for (const bool horizontal : {true, false}) {
            double roots[2];
            const int count = c.extrema(horizontal, roots);
            for (int i = 0; i < count; ++i)
                if (roots[i] > 0 && roots[i] < 1)
                    box.include(c.pointAt(polishedExtremum(c, horizontal, roots[i])));
        }
    }
    box.include(c.q0);
    box.include(c.q3);
}

bool BboxEngine::beginContour(int, int) { return true; }

void BboxEngine::moveTo(const Point &p, int)
{
    current = start = p.transformed(boxMatrix);
    box.include(current);
    pendingQuad = false;
}

void BboxEngine::lineTo(const Point &p, int)
{
    const Point q = p.transformed(boxMatrix);
    if (pendingQuad) {
        addCurve(raisedQuadratic(quadStart, current, q));
        pendingQuad = false;
    }
    box.include(q);
    current = q;
}

void BboxEngine::offCurve(const Point &p, int)
{
    const Point q = p.transformed(boxMatrix);
    if (pendingQuad) {
        const Point implied = (current + q) / 2;
        addCurve(raisedQuadratic(quadStart, current, implied));
        quadStart = implied;
    } else {
        quadStart = current;
        pendingQuad = true;
    }
    current = q;
}

void BboxEngine::curveTo(const Point &c1, const Point &c2, const Point &p, int)
{
    const Point q = p.transformed(boxMatrix);
    addCurve(Curve(current, c1.transformed(boxMatrix), c2.transformed(boxMatrix), q));
    pendingQuad = false;
    current = q;
}

void BboxEngine::closeContour()
{
    if (pendingQuad) {
        addCurve(raisedQuadratic(quadStart, current, start));
        pendingQuad = false;
    }
    current = start;
}

} // namespace bm
