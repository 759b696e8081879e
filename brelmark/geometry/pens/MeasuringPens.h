#pragma once

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/geometry/pens/Transfer.h"

namespace bm {

// The cubic equivalent of the quadratic piece (s, q, e).
inline Curve raisedQuadratic(const Point &s, const Point &q, const Point &e)
{
    return {s, (s + 2 * q) / 3, (e + 2 * q) / 3, e};
}

// Walks one contour piece by piece, raising quadratic pieces to cubics, and sums a measure
// of the pieces; the area and length pens differ only in that measure.
class PieceMeasurePen : public Transfer {
public:
    Point current; // last point received (for a quadratic run, the last off-curve point)
    Point start;
    double total = 0;
    bool pendingQuad = false;
    Point quadStart;
    Point quadOff;

    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void offCurve(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    void endContour(bool closedByCurve) override;

protected:
    virtual double measureCurve(const Curve &c) const = 0;
    virtual double measureLine(const Point &a, const Point &b) const = 0;
    // Whether the piece back to the start is measured at the end of the contour.
    bool closingPiece = true;

private:
    void finishRunOrLine(const Point &p);
};

// Accumulates the signed area term (the integral of y dx) of one contour; the contour's
// area is the negated total.
class TransferArea : public PieceMeasurePen {
public:
    // The exact integral of y dx along a cubic.
    static double areaTerm(const Curve &c);

protected:
    double measureCurve(const Curve &c) const override { return areaTerm(c); }
    double measureLine(const Point &a, const Point &b) const override { return areaTerm(Curve(a, b)); }
};

// Accumulates the outline length of one contour; an open contour gets no closing piece.
class CountLenTransfer : public PieceMeasurePen {
public:
    bool beginContour(int open, int nodeCount) override;

protected:
    double measureCurve(const Curve &c) const override;
    double measureLine(const Point &a, const Point &b) const override { return (b - a).len(); }
};

// Collects the exact bounding box of every contour streamed into it, under boxMatrix.
class BboxEngine : public Transfer {
public:
    Rect box;
    Point quadStart;
    Point current;
    bool pendingQuad = false;
    Matrix boxMatrix;
    Point start; // transformed start of the current sub-path

    BboxEngine() = default;
    explicit BboxEngine(const Matrix &m) : boxMatrix(m) {}

    // Grows the box by a cubic already in box space: its ends and its extremes.
    void addCurve(const Curve &c);

    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void offCurve(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    // Measures the pending quadratic piece back to the sub-path start.
    void closeContour() override;
};

} // namespace bm
