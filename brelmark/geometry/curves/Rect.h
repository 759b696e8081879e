#pragma once

#include <iosfwd>

#include "brelmark/geometry/curves/Point.h"

namespace bm {

struct Matrix;

// An axis-aligned box; `empty` marks the box of no points.
struct Rect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool empty = true;

    constexpr Rect() = default;
    constexpr Rect(double x1_, double y1_, double x2_, double y2_)
        : x1(x1_), y1(y1_), x2(x2_), y2(y2_), empty(false) {}
    Rect(const Point &a, const Point &b, bool isEmpty = false)
        : x1(a.x), y1(a.y), x2(b.x), y2(b.y), empty(isEmpty) {}

    bool inverted() const { return x1 > x2 || y1 > y2; }
    // Empty or inverted boxes hold nothing.
    bool isValid() const { return !empty && !inverted(); }
    double width() const { return isValid() ? x2 - x1 : 0; }
    double height() const { return isValid() ? y2 - y1 : 0; }
    Point bottomLeft() const { return {x1, y1}; }
    Point topRight() const { return {x2, y2}; }

    // Grows to cover q; an empty or inverted box becomes the point q.
    void include(const Point &q);
    // Grows to cover r; empty or inverted boxes count as nothing.
    void unite(const Rect &r);
    // The debug dump element.
    std::ostream &writeXml(std::ostream &out) const;

    // Length of the diagonal; 0 for an empty or inverted box.
    double diagonal() const;
    // Swaps reversed edges; an empty box stays as it is.
    void normalize();
    // The box of the mapped box: exact for scales and moves, the box of the four mapped
    // corners otherwise. Empty and inverted boxes stay as they are.
    void transform(const Matrix &m);
    Rect transformed(const Matrix &m) const;

    // Thirds of the box a value falls in: 0, 1 or 2.
    int zoneX(double v) const;
    int zoneY(double v) const;
};

} // namespace bm
