#include "brelmark/outlines/blending/MasterCompatibility.h"

#include "brelmark/records/Shape.h"

#include "tests/brelmark/geometry/blending/BlendFixtures.h"
#include "tests/brelmark/geometry/ContourTestNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::Contour;
using bm::Shape;
using bmtest::circleContour;
using bmtest::makeContour;
using bmtest::nodeTexts;

namespace {

Shape shapeOf(std::initializer_list<Contour> contours)
{
    Shape s;
    for (const Contour &c : contours)
        s.addContour(c);
    return s;
}

std::vector<std::vector<std::string>> shapeTexts(const Shape &shape)
{
    std::vector<std::vector<std::string>> texts;
    for (const Contour &c : shape.contours)
        texts.push_back(nodeTexts(c));
    return texts;
}

const Contour kTriangle = makeContour({{0, 0, 0}, {1, 100, 0}, {1, 50, 80}});

} // namespace

TEST(MasterCompatibility, GroupsAreAcceptedAdjustedOrRefusedByLevel)
{
    const Contour square = makeContour({{0, 0, 0}, {1, 100, 0}, {1, 100, 100}, {1, 0, 100}});
    const Contour curvedSquare =
        makeContour({{0, 0, 0}, {1, 100, 0}, {3, 130, 30}, {3, 130, 70}, {1, 100, 100}, {1, 0, 100}});
    struct Case {
        const char *name;
        std::vector<Contour> group;
        int level;
        int expected;
    };
    const std::vector<Case> cases = {
        {"compatible as they stand", {square, square}, 0, bm::mcNothingNeeded},
        {"adjustable but not allowed", {square, curvedSquare}, 0, bm::mcFailed},
        {"adjusted", {square, curvedSquare}, 1, bm::mcAdjusted},
        {"incompatible without re-cut", {square, kTriangle}, 1, bm::mcFailed},
        {"re-cut", {square, kTriangle, circleContour(50, 50, 50, 4)}, 2, bm::mcRecut},
        {"four are too many to re-cut", {square, kTriangle, kTriangle, kTriangle}, 2, bm::mcFailed},
    };
    for (Case c : cases) {
        std::vector<Contour *> group;
        for (Contour &contour : c.group)
            group.push_back(&contour);
        EXPECT_EQ(bm::makeContoursCompatible(group, c.level), c.expected) << c.name;
        if (c.expected == bm::mcFailed)
            continue;
        for (const Contour &contour : c.group)
            EXPECT_EQ(contour.compatibility(c.group.front(), false), 2) << c.name;
    }
}

TEST(MasterCompatibility, EmptyContourCollapsesToTheFirstsCentroid)
{
    Contour first = kTriangle;
    Contour empty;
    std::vector<Contour *> group{&first, &empty};
    EXPECT_EQ(bm::makeContoursCompatible(group, 0), bm::mcNothingNeeded);
    // (0 + 100 + 50) / 3 = 50, (0 + 0 + 80) / 3 = 26.666...
    ASSERT_EQ(empty.nodes.size(), 3u);
    for (const bm::Node &node : empty.nodes) {
        EXPECT_DOUBLE_EQ(node.point.x, 50);
        EXPECT_DOUBLE_EQ(node.point.y, 80.0 / 3);
    }
    Contour none;
    std::vector<Contour *> missingFirst{&none, &first};
    EXPECT_EQ(bm::makeContoursCompatible(missingFirst, 2), bm::mcFailed);
}

TEST(MasterCompatibility, MastersChangeOnlyWhenEveryGroupSucceeds)
{
    Shape a = shapeOf({circleContour(0, 0, 300, 4), circleContour(0, 0, 100, 4, true)});
    Shape b = shapeOf({circleContour(10, 0, 150, 8, true), circleContour(0, 0, 400, 6)});
    const Shape c = shapeOf({circleContour(0, 0, 350, 5), circleContour(0, 0, 120, 4, true)});
    Shape c1 = c;
    std::vector<Shape *> masters{&a, &b, &c1};
    ASSERT_EQ(bm::makeMastersCompatible(masters, 2), bm::mcRecut);
    ASSERT_EQ(a.isCompatible(b, false), 2);
    ASSERT_EQ(a.isCompatible(c1, false), 2);
    EXPECT_GT(b.contours.front().area(), 0); // rows follow the first master's order

    // Level 1 cannot re-cut: nothing changes.
    Shape d = shapeOf({circleContour(0, 0, 300, 4), circleContour(0, 0, 100, 4, true)});
    Shape e = shapeOf({circleContour(0, 0, 350, 5), circleContour(0, 0, 120, 4, true)});
    const auto before = shapeTexts(e);
    std::vector<Shape *> low{&d, &e};
    EXPECT_EQ(bm::makeMastersCompatible(low, 1), bm::mcFailed);
    EXPECT_EQ(shapeTexts(e), before);

    std::vector<Shape *> one{&d};
    EXPECT_EQ(bm::makeMastersCompatible(one, 2), 1);
}

TEST(MasterCompatibility, OrderCheckFindsSwappedContours)
{
    const Contour left = makeContour({{0, 0, 0}, {1, 100, 0}, {1, 100, 100}, {1, 0, 100}});
    const Contour right = makeContour({{500, 0, 0}, {1, 600, 0}, {1, 600, 100}, {1, 500, 100}});
    Shape a = shapeOf({left, right});
    Shape b = shapeOf({right, left});
    bm::ContourRefTable table;

    std::vector<Shape *> inOrder{&a, &a};
    EXPECT_TRUE(bm::checkMasterContourOrder(inOrder, table));

    std::vector<Shape *> swapped{&a, &b};
    EXPECT_FALSE(bm::checkMasterContourOrder(swapped, table));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(bm::contourIndex(b, table[1][0]), 1);
    bm::replaceMasterContours(swapped, table);
    EXPECT_EQ(nodeTexts(b.contours.front()), nodeTexts(left));
    bm::releaseContourTable(table);
    EXPECT_TRUE(table.empty());

    // A master drawn on one vertical line has a box of zero width; its contours are listed
    // top first and must still be paired by height.
    const Contour top = makeContour({{0, 0, 500}, {1, 100, 500}, {1, 100, 600}, {1, 0, 600}});
    const Contour lowerLine = makeContour({{0, 0, 0}, {1, 0, 100}});
    const Contour upperLine = makeContour({{0, 0, 500}, {1, 0, 600}});
    Shape tall = shapeOf({left, top});
    Shape flat = shapeOf({upperLine, lowerLine});
    std::vector<Shape *> withFlat{&tall, &flat};
    EXPECT_FALSE(bm::checkMasterContourOrder(withFlat, table));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(bm::contourIndex(flat, table[1][0]), 1);
    EXPECT_EQ(bm::contourIndex(a, &left), -1);
}
