#include "brelmark/geometry/contours/Contour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using bm::Contour;
using bm::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Handle length of a quarter turn: 4/3 * tan(pi/8).
constexpr double kQuarterHandle = 0.5522847498307936;

void expectArcNodes(const Contour &c, const std::vector<Point> &expected)
{
    ASSERT_EQ(c.nodes.size(), expected.size());
    const std::int32_t kinds[] = {bm::bmCURVE, bm::bmCURVE, bm::bmLINE};
    std::size_t i = 0;
    for (const bm::Node &n : c.nodes) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n.kind, kinds[i % 3]);
        EXPECT_FALSE(n.smooth);
        EXPECT_TRUE(n.name.empty());
        EXPECT_EQ(n.flags, 0u);
        EXPECT_NEAR(n.point.x, expected[i].x, 1e-12);
        EXPECT_NEAR(n.point.y, expected[i].y, 1e-12);
        ++i;
    }
}

} // namespace

TEST(ContourArc, QuarterTurnOnTheUnitCircle)
{
    Contour c;
    c.appendArcSegment(0, 0, 0, kPi / 2, 1, 1, 0);
    expectArcNodes(c, {{1, kQuarterHandle}, {kQuarterHandle, 1}, {0, 1}});
}

TEST(ContourArc, NegativeTurnRunsClockwise)
{
    Contour c;
    c.appendArcSegment(0, 0, 0, -kPi / 2, 1, 1, 0);
    expectArcNodes(c, {{1, -kQuarterHandle}, {kQuarterHandle, -1}, {0, -1}});
}

TEST(ContourArc, CentreRadiiAndRotationMapTheUnitPoints)
{
    // Unit points around centre (1, 0): (2, k), (1 + k, 1), (1, 1); scaled by (2, 3) gives
    // (4, 3k), (2 + 2k, 3), (2, 3); rotating by 90 degrees maps (x, y) to (-y, x).
    Contour c;
    c.nodes.emplace_back(bm::bmMOVE, Point(0, 4));
    c.appendArcSegment(1, 0, 0, kPi / 2, 2, 3, 90);
    const double k = kQuarterHandle;
    c.nodes.pop_front(); // the start node is left as it was
    expectArcNodes(c, {{-3 * k, 4}, {-3, 2 + 2 * k}, {-3, 2}});
}

TEST(ContourArc, SuccessivePiecesAppend)
{
    // The second quarter starts at (0, 1) heading left: first handle (-k, 1).
    Contour c;
    c.appendArcSegment(0, 0, 0, kPi / 2, 1, 1, 0);
    c.appendArcSegment(0, 0, kPi / 2, kPi, 1, 1, 0);
    ASSERT_EQ(c.nodes.size(), 6u);
    const Point secondHandle = std::next(c.nodes.begin(), 3)->point;
    EXPECT_NEAR(secondHandle.x, -kQuarterHandle, 1e-12);
    EXPECT_NEAR(secondHandle.y, 1, 1e-12);
    EXPECT_NEAR(c.nodes.back().point.x, -1, 1e-12);
    EXPECT_NEAR(c.nodes.back().point.y, 0, 1e-12);
}
