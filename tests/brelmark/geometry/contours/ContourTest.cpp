#include "../ContourTestNodes.h"
#include "RecordingTransfer.h"

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Matrix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bm::Contour;
using bm::Node;
using bm::Point;
using bmtest::makeContour;
using bmtest::nodeTexts;
using bmtest::RecordingTransfer;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

std::vector<std::string> streamed(const Contour &contour, bool accept = true)
{
    RecordingTransfer pen;
    pen.accept = accept;
    contour.transferTo(pen);
    return pen.calls;
}

} // namespace

TEST(ContourTransfer, CallSequences)
{
    const struct {
        const char *what;
        Contour contour;
        std::vector<std::string> calls;
    } cases[] = {
        {"a first node of kind line still moves",
         makeContour({{bmLINE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}}),
         {"beginContour 0 3", "moveTo 0 0 s0", "lineTo 10 0 s0", "lineTo 10 10 s0", "closeContour",
          "endContour false"}},
        {"closing cubic returns to the start",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmCURVE, 10, 10}, {bmCURVE, 0, 10}}),
         {"beginContour 0 4", "moveTo 0 0 s0", "lineTo 10 0 s0", "curveTo 10 10, 0 10, 0 0 s0",
          "closeContour", "endContour true"}},
        {"open contour drops trailing handles",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmCURVE, 10, 10}, {bmCURVE, 0, 10}}, true),
         {"beginContour 1 4", "moveTo 0 0 s0", "lineTo 10 0 s0", "endContour false"}},
        {"closing quadratic run is left to the pen",
         makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 5, 5}, {bmLINE, 10, 0}, {bmOFFCURVE, 5, -5}}),
         {"beginContour 0 4", "moveTo 0 0 s0", "offCurve 5 5 s0", "lineTo 10 0 s0", "offCurve 5 -5 s0",
          "closeContour", "endContour false"}},
        {"a single handle is dropped",
         makeContour({{bmMOVE, 0, 0}, {bmCURVE, 5, 5}, {bmLINE, 10, 0}}, true),
         {"beginContour 1 3", "moveTo 0 0 s0", "lineTo 10 0 s0", "endContour false"}},
        {"a third handle replaces the second",
         makeContour({{bmMOVE, 0, 0}, {bmCURVE, 1, 1}, {bmCURVE, 2, 2}, {bmCURVE, 3, 3}, {bmLINE, 4, 0}}, true),
         {"beginContour 1 5", "moveTo 0 0 s0", "curveTo 1 1, 3 3, 4 0 s0", "endContour false"}},
        {"an off-curve point drops pending handles",
         makeContour({{bmMOVE, 0, 0}, {bmCURVE, 1, 1}, {bmCURVE, 2, 2}, {bmOFFCURVE, 3, 3}, {bmLINE, 4, 0}}, true),
         {"beginContour 1 5", "moveTo 0 0 s0", "offCurve 3 3 s0", "lineTo 4 0 s0", "endContour false"}},
        {"a new sub-path closes the cubic of the previous one",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 4, 0}, {bmCURVE, 4, 4}, {bmCURVE, 0, 4}, {bmMOVE, 10, 0},
                      {bmLINE, 14, 0}},
                     true),
         {"beginContour 1 6", "moveTo 0 0 s0", "lineTo 4 0 s0", "curveTo 4 4, 0 4, 0 0 s0", "closeContour",
          "moveTo 10 0 s0", "lineTo 14 0 s0", "endContour false"}},
    };
    for (const auto &c : cases)
        EXPECT_THAT(streamed(c.contour), ElementsAreArray(c.calls)) << c.what;
}

TEST(ContourTransfer, SmoothFlagsAndNames)
{
    Contour contour = makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 5, 5}, {bmLINE, 10, 0}, {bmCURVE, 10, 10},
                                   {bmCURVE, 0, 10}});
    auto it = contour.nodes.begin();
    it->smooth = true;
    it->name = "start";
    (++it)->smooth = true; // off-curve points are always sent with smooth 0
    it->name = "off";
    (++it)->smooth = true;
    EXPECT_THAT(streamed(contour),
                ElementsAre("beginContour 0 5", "moveTo 0 0 s1", "nodeName start", "offCurve 5 5 s0", "nodeName off",
                            "lineTo 10 0 s1", "curveTo 10 10, 0 10, 0 0 s1", "closeContour", "endContour true"));
}

TEST(ContourTransfer, RefusedContourGetsNoFurtherCalls)
{
    const Contour contour = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmCURVE, 10, 10}, {bmCURVE, 0, 10}});
    EXPECT_THAT(streamed(contour, false), ElementsAre("beginContour 0 4"));
}

TEST(Contour, IsEqualComparesKindsAndPositionsWithinTolerance)
{
    const Contour base = makeContour({{bmMOVE, 0, 0}, {bmLINE, 0, 10}});
    const struct {
        const char *what;
        Contour other;
        bool ignoreOpen;
        bool equal;
    } cases[] = {
        {"1e-5 apart", makeContour({{bmMOVE, 0, 0}, {bmLINE, 1e-5, 10}}), false, true},
        {"2e-5 apart", makeContour({{bmMOVE, 0, 0}, {bmLINE, 2e-5, 10}}), false, false},
        {"other kind", makeContour({{bmMOVE, 0, 0}, {bmCURVE, 0, 10}}), false, false},
        {"more nodes", makeContour({{bmMOVE, 0, 0}, {bmLINE, 0, 10}, {bmLINE, 0, 10}}), false, false},
        {"open", makeContour({{bmMOVE, 0, 0}, {bmLINE, 0, 10}}, true), false, false},
        {"open, ignored", makeContour({{bmMOVE, 0, 0}, {bmLINE, 0, 10}}, true), true, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(base.isEqual(c.other, c.ignoreOpen), c.equal) << c.what;
}

TEST(Contour, IdentityTransformKeepsEveryBit)
{
    Contour contour = makeContour({{bmMOVE, 0.1, 0.2}, {bmLINE, 1.0 / 3, -0.7}});
    const Contour before = contour;
    contour.transform(bm::Matrix());
    auto b = before.nodes.begin();
    for (const Node &n : contour.nodes) {
        EXPECT_EQ(std::memcmp(&n.point, &b->point, sizeof n.point), 0);
        ++b;
    }
}

TEST(Contour, TransformedCopyLeavesTheOriginal)
{
    Contour contour = makeContour({{bmMOVE, 1, 2}, {bmCURVE, 3, 4}}, true);
    contour.name = "c";
    int marker = 0;
    contour.opaque = &marker;
    // Scale by 2 in x, then move by (10, 0): (1, 2) -> (12, 2), (3, 4) -> (16, 4).
    const Contour copy = contour.transformedCopy(bm::Matrix(2, 0, 0, 1, 10, 0));
    EXPECT_THAT(nodeTexts(copy), ElementsAre("0 12 2", "3 16 4"));
    EXPECT_THAT(nodeTexts(contour), ElementsAre("0 1 2", "3 3 4"));
    EXPECT_EQ(copy.name, "c");
    EXPECT_TRUE(copy.open);
    EXPECT_EQ(copy.opaque, &marker);
}

TEST(Contour, NodeWiseArithmeticRunsOverTheCommonLength)
{
    Contour a = makeContour({{bmMOVE, 1, 1}, {bmCURVE, 2, 2}, {bmLINE, 3, 3}}, true);
    a.name = "a";
    a.nodes.begin()->name = "first";
    a.nodes.begin()->smooth = true;
    a.nodes.begin()->flags = bm::nfSelected;
    const Contour b = makeContour({{bmLINE, 10, 20}, {bmLINE, 30, 40}});

    const Contour sum = a + b;
    EXPECT_THAT(nodeTexts(sum), ElementsAre("0 11 21", "3 32 42"));
    EXPECT_TRUE(sum.open);
    EXPECT_TRUE(sum.name.empty());
    EXPECT_EQ(sum.nodes.front().name, "first");
    EXPECT_TRUE(sum.nodes.front().smooth);
    EXPECT_EQ(sum.nodes.front().flags, 0u);
    EXPECT_THAT(nodeTexts(a - b), ElementsAre("0 -9 -19", "3 -28 -38"));

    a -= b;
    EXPECT_THAT(nodeTexts(a), ElementsAre("0 -9 -19", "3 -28 -38", "1 3 3"));
    a += b;
    EXPECT_THAT(nodeTexts(a), ElementsAre("0 1 1", "3 2 2", "1 3 3"));
    EXPECT_EQ(a.name, "a");
}

TEST(Contour, NodeQueries)
{
    Contour contour =
        makeContour({{bmMOVE, 0, 0}, {bmCURVE, 2, 0}, {bmCURVE, 4, 2}, {bmLINE, 4, 4}, {bmOFFCURVE, 0, 6}});
    EXPECT_EQ(contour.onCurveNodeAt(0), contour.nodes.begin());
    EXPECT_EQ(contour.onCurveNodeAt(1), std::next(contour.nodes.begin(), 3));
    EXPECT_EQ(contour.onCurveNodeAt(2), contour.nodes.end());
    EXPECT_EQ(contour.onCurveNodeAt(-1), contour.nodes.end());
    // Every node counts, off-curve ones too: (0+2+4+4+0)/5, (0+0+2+4+6)/5.
    const Point mid = contour.midPoint();
    EXPECT_DOUBLE_EQ(mid.x, 2);
    EXPECT_DOUBLE_EQ(mid.y, 2.4);
    EXPECT_TRUE(contour.containsOffPoint());
    EXPECT_TRUE(contour.containsCurvePoint());

    const Contour lines = makeContour({{bmMOVE, 0, 0}, {bmLINE, 4, 4}});
    EXPECT_FALSE(lines.containsOffPoint());
    EXPECT_FALSE(lines.containsCurvePoint());
    EXPECT_EQ(Contour().midPoint(), Point(0, 0));
}

TEST(Node, HasFractionalPosition)
{
    const struct {
        Point p;
        bool fractional;
    } cases[] = {
        {{2, 3}, false},      {{2.000001, 3}, false}, {{2.0001, 3}, true}, {{-2.5, 0}, true},
        {{0, -7.999999}, false}, {{0, 0.5}, true},    {{1e10, -1e10}, false},
    };
    for (const auto &c : cases) {
        bm::Node n(bmLINE, c.p);
        EXPECT_EQ(n.hasFractionalPosition(), c.fractional) << c.p.x << " " << c.p.y;
    }
}
