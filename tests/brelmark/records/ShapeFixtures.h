#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/records/Shape.h"

#include <gtest/gtest.h>

#include <vector>

namespace bmtest {

// A closed, counter-clockwise square of lines with its lower-left corner at (x, y).
inline bm::Contour squareContour(double x, double y, double side)
{
    bm::Contour c;
    c.nodes.emplace_back(bm::bmMOVE, bm::Point(x, y));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x + side, y));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x + side, y + side));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x, y + side));
    return c;
}

// An open straight path from a to b.
inline bm::Contour openLine(const bm::Point &a, const bm::Point &b)
{
    bm::Contour c(true);
    c.nodes.emplace_back(bm::bmMOVE, a);
    c.nodes.emplace_back(bm::bmLINE, b);
    return c;
}

inline void expectNodePoints(const bm::Contour &c, const std::vector<bm::Point> &expected)
{
    ASSERT_EQ(c.nodes.size(), expected.size());
    auto e = expected.begin();
    for (const bm::Node &n : c.nodes) {
        EXPECT_DOUBLE_EQ(n.point.x, e->x);
        EXPECT_DOUBLE_EQ(n.point.y, e->y);
        ++e;
    }
}

inline void expectRect(const bm::Rect &r, double x1, double y1, double x2, double y2)
{
    EXPECT_FALSE(r.empty);
    EXPECT_DOUBLE_EQ(r.x1, x1);
    EXPECT_DOUBLE_EQ(r.y1, y1);
    EXPECT_DOUBLE_EQ(r.x2, x2);
    EXPECT_DOUBLE_EQ(r.y2, y2);
}

// A shape holding copies of the contours, in order.
inline bm::Shape shapeOf(const std::vector<bm::Contour> &contours)
{
    bm::Shape s;
    for (const bm::Contour &c : contours)
        s.addContour(c);
    return s;
}

inline bm::Contour reversed(bm::Contour c)
{
    c.reverse();
    return c;
}

} // namespace bmtest
