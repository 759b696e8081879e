#pragma once

#include "brelmark/geometry/Curve.h"
#include "brelmark/geometry/Matrix.h"
#include "brelmark/geometry/Point.h"
#include "brelmark/geometry/Rect.h"
#include "brelmark/geometry/Transfer.h"

namespace bm {

// The cubic equivalent of the quadratic piece (s, q, e).
inline Curve raisedQuadratic(const Point &s, const Point &q, const Point &e)
{
    return {s, (s + 2 * q) / 3, (e + 2 * q) / 3, e};
}

// Accumulates the signed area term (the integral of y dx) of one contour; the contour's
// area is the negated total.
class TransferArea : public Transfer {
public:
    Point current;
    Point start;
    double total = 0;
    bool pendingQuad = false;
    Point quadStart;
    Point quadOff;

    // The exact integral of y dx along a cubic.
    static double areaTerm(const Curve &c);

    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void offCurve(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    void endContour(bool closedByCurve) override;
};

// Accumulates the outline length of one contour; an open contour gets no closing piece.
class CountLenTransfer : public Transfer {
public:
    Point current;
    Point start;
    double total = 0;
    bool pendingQuad = false;
    Point quadStart;
    Point quadOff;
    bool closed = true;

    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void offCurve(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    void endContour(bool closedByCurve) override;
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
