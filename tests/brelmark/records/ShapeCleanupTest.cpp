#include "brelmark/records/Shape.h"

#include "ShapeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <list>
#include <string>
#include <vector>

using bm::Contour;
using bm::Node;
using bm::Point;
using bm::Shape;
using bmtest::expectNodePoints;
using bmtest::openLine;
using bmtest::reversed;
using bmtest::shapeOf;
using bmtest::squareContour;

namespace {

Contour polygon(const std::vector<Point> &points)
{
    Contour c;
    for (const Point &p : points)
        c.nodes.emplace_back(c.nodes.empty() ? bm::bmMOVE : bm::bmLINE, p);
    return c;
}

std::vector<std::string> names(const Shape &s)
{
    std::vector<std::string> out;
    for (const Contour &c : s.contours)
        for (const Node &n : c.nodes)
            out.push_back(n.name);
    return out;
}

} // namespace

TEST(ShapeCleanup, CheckContoursSplitsAtEveryInnerMove)
{
    Contour c = polygon({{0, 0}, {10, 0}, {10, 10}});
    c.name = "whole";
    c.nodes.emplace_back(bm::bmMOVE, Point(20, 0));
    c.nodes.emplace_back(bm::bmLINE, Point(30, 0));
    c.nodes.emplace_back(bm::bmLINE, Point(30, 10));
    c.nodes.emplace_back(bm::bmMOVE, Point(40, 0));
    c.nodes.emplace_back(bm::bmLINE, Point(50, 0));
    Shape s = shapeOf({c, squareContour(100, 0, 10)});
    s.checkContours();
    ASSERT_EQ(s.contours.size(), 4u);
    auto it = s.contours.begin();
    EXPECT_EQ(it->name, "whole");
    expectNodePoints(*it++, {{0, 0}, {10, 0}, {10, 10}});
    EXPECT_EQ(it->name, "");
    EXPECT_FALSE(it->open);
    expectNodePoints(*it++, {{20, 0}, {30, 0}, {30, 10}});
    expectNodePoints(*it++, {{40, 0}, {50, 0}});
    EXPECT_TRUE(it->isEqual(squareContour(100, 0, 10), false));
}

TEST(ShapeCleanup, SortContoursFollowsReadingOrder)
{
    // Positive squares with centres (50, 550), (350, 50), (50, 200) and (50, -350): the two
    // lower ones are one row (150 apart) and read left to right; rows above the baseline go
    // upwards and come before rows below it.
    const Contour high = squareContour(0, 500, 100);
    const Contour right = squareContour(300, 0, 100);
    const Contour left = squareContour(0, 150, 100);
    const Contour below = squareContour(0, -400, 100);
    const Contour negative = reversed(squareContour(-500, 0, 100));
    const Contour open = openLine({0, 0}, {10, 0});
    Shape s = shapeOf({Contour(), open, negative, below, high, right, left});
    s.sortContours();
    const std::vector<Contour> expected = {left, right, high, below, negative, open, Contour()};
    ASSERT_EQ(s.contours.size(), expected.size());
    std::size_t i = 0;
    for (const Contour &c : s.contours) {
        EXPECT_TRUE(c.isEqual(expected[i], false)) << i;
        ++i;
    }
    EXPECT_TRUE(Contour::sortsBefore(left, right));
    EXPECT_FALSE(Contour::sortsBefore(right, left));
}

TEST(ShapeCleanup, CorrectDirection)
{
    const Contour ccw = squareContour(0, 0, 300);
    const Contour inner = squareContour(100, 100, 100);
    struct Case {
        const char *what;
        Shape shape;
        bool positive;
        bool perContour;
        bool changed;
        std::vector<bool> positiveAfter; // per contour: area > 0
    };
    const Case cases[] = {
        {"lone contour reversed", shapeOf({ccw}), false, true, true, {false}},
        {"lone contour kept", shapeOf({ccw}), true, true, false, {true}},
        {"lone open contour", shapeOf({openLine({0, 0}, {5, 5})}), false, true, false, {false}},
        {"inner contour flipped", shapeOf({ccw, inner}), true, true, true, {true, false}},
        {"outer and inner flipped", shapeOf({ccw, inner}), false, true, true, {false, true}},
        {"already an O", shapeOf({ccw, reversed(inner)}), true, true, false, {true, false}},
        {"whole shape kept", shapeOf({ccw, inner}), true, false, false, {true, true}},
        {"whole shape reversed", shapeOf({ccw, reversed(inner)}), false, false, true, {false, true}},
    };
    for (const Case &c : cases) {
        Shape s = c.shape;
        EXPECT_EQ(s.correctDirection(c.positive, c.perContour), c.changed) << c.what;
        std::vector<bool> after;
        for (const Contour &contour : s.contours)
            after.push_back(contour.area() > 0);
        EXPECT_EQ(after, c.positiveAfter) << c.what;
    }
}

TEST(ShapeCleanup, RemoveNotchesCollapsesShortStepsBetweenLongEdges)
{
    // A 200-square with a slit 4 wide cut up from its bottom edge; the slit's top is the step.
    const auto slit = [](double depth) {
        return polygon({{0, 0}, {100, 0}, {100, depth}, {104, depth}, {104, 0}, {200, 0}, {200, 200}, {0, 200}});
    };
    Contour quadraticSide = slit(40);
    quadraticSide.nodes.insert(std::next(quadraticSide.nodes.begin(), 2), Node(bm::bmOFFCURVE, Point(90, 20)));
    Contour startsAtStep = polygon({{104, 40}, {104, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}, {100, 0}, {100, 40}});
    struct Case {
        const char *what;
        Contour contour;
        std::vector<Point> after;
    };
    const std::vector<Point> collapsed = {{0, 0}, {100, 0}, {102, 40}, {104, 0}, {200, 0}, {200, 200}, {0, 200}};
    const Case cases[] = {
        {"40-unit sides", slit(40), collapsed},
        {"clockwise", reversed(slit(40)), {{0, 200}, {200, 200}, {200, 0}, {104, 0}, {102, 40}, {100, 0}, {0, 0}}},
        {"step at the start", startsAtStep, {{102, 40}, {104, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}, {100, 0}}},
        {"20-unit sides are not more than 5 x 6", slit(20), {}},
        {"quadratic side", quadraticSide, {}},
    };
    for (const Case &c : cases) {
        Shape s = shapeOf({c.contour});
        s.removeNotches(6);
        SCOPED_TRACE(c.what);
        if (c.after.empty()) {
            EXPECT_TRUE(s.contours.front().isEqual(c.contour, false));
        } else {
            expectNodePoints(s.contours.front(), c.after);
            EXPECT_EQ(s.contours.front().nodes.front().kind, bm::bmMOVE);
        }
    }
}

TEST(ShapeCleanup, RemoveClosingDuplicatesReportsAnyRemoval)
{
    Contour repeated = squareContour(0, 0, 10);
    repeated.nodes.emplace_back(bm::bmLINE, Point(0.005, 0));
    Shape s = shapeOf({squareContour(50, 0, 10), repeated});
    EXPECT_TRUE(s.removeClosingDuplicates());
    EXPECT_EQ(s.contours.back().nodes.size(), 4u);
    EXPECT_FALSE(s.removeClosingDuplicates());
}

TEST(ShapeCleanup, NodeLookupRunsAcrossContours)
{
    // Contours of 4, 3 and 5 nodes: running index 8 is the second node of the third contour.
    Shape s = shapeOf({squareContour(0, 0, 10), polygon({{20, 0}, {30, 0}, {30, 10}}),
                       polygon({{40, 0}, {50, 0}, {50, 10}, {45, 15}, {40, 10}})});
    bm::NodeIter found;
    int running = 0;
    ASSERT_TRUE(s.findNode(found, running, 8));
    EXPECT_EQ(found->point, Point(50, 0));
    running = 0;
    EXPECT_FALSE(s.findNode(found, running, 12));
    EXPECT_EQ(running, 12);

    std::next(s.contours.begin())->nodes.back().name = "top,1";
    s.contours.back().nodes.back().name = "top";
    struct Case {
        std::string wanted;
        int index; // -1: not found
    };
    for (const Case &c : {Case{"top", 6}, Case{"top,1", 6}, Case{"to", -1}, Case{"", -1}}) {
        running = 0;
        const bool hit = s.findNodeByName(found, running, c.wanted);
        EXPECT_EQ(hit ? running : -1, c.index) << c.wanted;
    }

    double distance = 8;
    ASSERT_TRUE(s.nearestNode(found, Node(bm::bmLINE, Point(44, 13)), distance));
    EXPECT_EQ(found->point, Point(45, 15));
    EXPECT_DOUBLE_EQ(distance, std::sqrt(5.0));
}

TEST(ShapeCleanup, CopyNodeNamesToFillsOnlyUnnamedNodes)
{
    Shape source = shapeOf({squareContour(0, 0, 100), squareContour(200, 0, 100)});
    source.contours.front().nodes.front().name = "a";           // at (0, 0)
    std::next(source.contours.front().nodes.begin())->name = "b"; // at (100, 0)
    source.contours.back().nodes.front().name = "c";            // at (200, 0)

    // The target's second contour also holds a node near (0, 0); by index it is not searched.
    Shape target = shapeOf({squareContour(0.5, 0, 100), polygon({{200, 0.5}, {300, 0}, {300, 100}, {0, 0.8}})});
    std::next(target.contours.front().nodes.begin())->name = "kept";

    Shape byShape = target;
    source.copyNodeNamesTo(byShape, 1);
    EXPECT_EQ(names(byShape), (std::vector<std::string>{"a", "kept", "", "", "c", "", "", ""}));

    Shape byIndex = target;
    byIndex.contours.front().nodes.front().point = Point(2, 0); // out of reach now
    source.copyNodeNamesTo(byIndex, -1);
    EXPECT_EQ(names(byIndex), (std::vector<std::string>{"", "kept", "", "", "c", "", "", ""}));
    Shape whole = byIndex;
    source.copyNodeNamesTo(whole, 1);
    EXPECT_EQ(names(whole), (std::vector<std::string>{"", "kept", "", "", "c", "", "", "a"}));
}

TEST(ShapeCleanup, NodeNamesByIndexAndFromANodeList)
{
    Shape source = shapeOf({squareContour(0, 0, 10)});
    source.contours.front().nodes.back().name = "last";
    Shape moved = shapeOf({squareContour(500, 500, 20)});
    source.copyNodeNamesByIndex(moved);
    EXPECT_EQ(names(moved), (std::vector<std::string>{"", "", "", "last"}));
    Shape other = shapeOf({polygon({{0, 0}, {10, 0}, {5, 5}})});
    source.copyNodeNamesByIndex(other);
    EXPECT_EQ(names(other), (std::vector<std::string>{"", "", ""}));

    bm::NodeList list;
    list.emplace_back(bm::bmLINE, Point(1, 1));
    list.back().name = "first";
    list.emplace_back(bm::bmLINE, Point(19, 1));
    list.emplace_back(bm::bmLINE, Point(2, 0));
    list.back().name = "second"; // the same nearest node: the later name wins
    list.emplace_back(bm::bmCURVE, Point(10, 10));
    list.back().name = "handle"; // no handle to take it
    source.assignNodeNamesFrom(list, -5);
    EXPECT_EQ(names(source), (std::vector<std::string>{"second", "", "", ""}));

    std::list<Shape> shapes = {source, moved};
    bm::clearShapesNodeNames(shapes);
    EXPECT_EQ(names(shapes.front()), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(names(shapes.back()), (std::vector<std::string>{"", "", "", ""}));
}
