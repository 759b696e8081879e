#include "brelmark/geometry/blending/BlendPathFinder.h"

#include "BlendFixtures.h"
#include "../ContourTestNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::BlendPathFinder;
using bm::Point;
using bmtest::makeContour;

namespace {

std::string segmentText(const bm::Curve &c)
{
    std::string text;
    for (const Point &p : {c.q0, c.q1, c.q2, c.q3})
        text += (text.empty() ? "" : ", ") + bmtest::pointText(p);
    return text;
}

std::vector<std::string> segmentTexts(const bm::Contour &contour)
{
    bm::BlendSegments segments;
    EXPECT_TRUE(bm::contourSegments(contour, segments));
    std::vector<std::string> texts;
    for (const bm::Curve &c : segments)
        texts.push_back(segmentText(c));
    return texts;
}

const std::vector<Point> kIrregular = {{0, 0}, {300, -20}, {420, 150}, {250, 380}, {40, 260}};

} // namespace

TEST(BlendSegments, ContoursBecomeClosedCubicChains)
{
    struct Case {
        const char *name;
        bm::Contour contour;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"lines get a straight closing segment",
         makeContour({{0, 0, 0}, {1, 30, 0}, {1, 0, 30}}),
         {"0 0, 10 0, 20 0, 30 0", "30 0, 20 10, 10 20, 0 30", "0 30, 0 20, 0 10, 0 0"}},
        {"a repeated first point gets no closing segment",
         makeContour({{0, 0, 0}, {1, 30, 0}, {1, 0, 30}, {1, 0, 0}}),
         {"0 0, 10 0, 20 0, 30 0", "30 0, 20 10, 10 20, 0 30", "0 30, 0 20, 0 10, 0 0"}},
        // S = (0,0), Q = (15,0); implied M = (15,15): handles S + 2/3 (Q - S) = (10,0),
        // M + 2/3 (Q - M) = (15,5); then from M with Q = (15,30) to (0,30): (15,25), (10,30).
        {"quadratic runs pass through implied midpoints",
         makeContour({{0, 0, 0}, {2, 15, 0}, {2, 15, 30}, {1, 0, 30}}),
         {"0 0, 10 0, 15 5, 15 15", "15 15, 15 25, 10 30, 0 30", "0 30, 0 20, 0 10, 0 0"}},
        {"a cubic run with one control keeps both handles on it",
         makeContour({{0, 0, 0}, {3, 15, 15}, {1, 30, 0}}),
         {"0 0, 15 15, 15 15, 30 0", "30 0, 20 0, 10 0, 0 0"}},
        {"a trailing cubic run closes on the first point",
         makeContour({{0, 0, 0}, {1, 30, 0}, {3, 30, 30}, {3, 0, 30}}),
         {"0 0, 10 0, 20 0, 30 0", "30 0, 30 30, 0 30, 0 0"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(segmentTexts(c.contour), c.expected) << c.name;

    bm::BlendSegments untouched{bm::Curve(Point(1, 1), Point(2, 2))};
    EXPECT_FALSE(bm::contourSegments(bm::Contour(), untouched));
    EXPECT_EQ(untouched.size(), 1u);
}

TEST(BlendSegments, SamplingGivesEverySegmentAnInteriorSample)
{
    // Step 10 over a segment of length 30 gives c = 3 pieces; a zero-length one still c = 2.
    const bm::BlendSegments segments = {bm::Curve(Point(0, 0), Point(0, 0)), bm::Curve(Point(0, 0), Point(30, 0))};
    bm::BlendSamples samples;
    std::vector<int> nodes;
    bm::sampleSegments(segments, samples, nodes, 10);
    ASSERT_EQ(samples.size(), 5u);
    EXPECT_EQ(nodes, (std::vector<int>{0, 2}));
    const double expected[][4] = {{0, 0, 1, 1}, {0, 0, 0.5, 0}, {0, 0, 1, 0}, {10, 0, 1.0 / 3, 1}, {20, 0, 2.0 / 3, 1}};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].x, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(samples[i].y, expected[i][1], 1e-9) << i;
        EXPECT_DOUBLE_EQ(samples[i].t, expected[i][2]) << i;
        EXPECT_EQ(samples[i].segment, int(expected[i][3])) << i;
    }

    // Two on-curve nodes: two straight segments, each with a node and an interior sample.
    BlendPathFinder finder;
    const bm::Contour twoNodes = makeContour({{0, 0, 0}, {1, 100, 0}});
    ASSERT_TRUE(finder.prepare(twoNodes, twoNodes));
    EXPECT_GE(finder.samplesA.size(), 4u);
    EXPECT_EQ(finder.nodeSamplesA.size(), 2u);
}

TEST(BlendPathFinder, IdenticalContoursFollowTheDiagonal)
{
    const bm::Contour contour = bmtest::polygonContour(kIrregular);
    BlendPathFinder finder;
    ASSERT_TRUE(finder.prepare(contour, contour));
    finder.searchStartPoint();
    EXPECT_EQ(finder.startOffset, 0);
    ASSERT_EQ(finder.path.size(), finder.samplesA.size());
    for (const bm::BlendPathPair &pair : finder.path)
        EXPECT_EQ(pair.first, pair.second);
}

TEST(BlendPathFinder, RotatedStartNodeIsFound)
{
    for (int start = 1; start < 5; ++start) {
        BlendPathFinder finder;
        ASSERT_TRUE(finder.prepare(bmtest::polygonContour(kIrregular), bmtest::rotatedPolygon(kIrregular, start)));
        finder.searchStartPoint();
        // B's node sample k sits on B's node k, which is A's node (start + k) mod 5.
        const int expectedNode = (5 - start) % 5;
        EXPECT_EQ(finder.startOffset, finder.nodeSamplesB[std::size_t(expectedNode)]) << start;
        const bm::BlendSample &first = finder.samplesB[std::size_t(finder.path.front().second)];
        EXPECT_NEAR(first.x, 0, 1e-9) << start;
        EXPECT_NEAR(first.y, 0, 1e-9) << start;
        EXPECT_EQ(finder.path.front(), bm::BlendPathPair(0, 0)) << start;
        EXPECT_EQ(finder.path.back(), bm::BlendPathPair(finder.sizeA - 1, finder.sizeB - 1)) << start;
    }
}

TEST(BlendPathFinder, RefusesPairsItCannotMatch)
{
    // 1200 unit-spaced corners: step 1 gives at least two samples per side, so the grid
    // holds at least 2400 x 2400 cells, far over a million.
    std::vector<Point> corners;
    for (int i = 0; i < 600; ++i)
        corners.emplace_back(i, 0);
    for (int i = 600; i > 0; --i)
        corners.emplace_back(i, 1);
    const bm::Contour large = bmtest::polygonContour(corners);
    const bm::Contour dot = makeContour({{0, 5, 5}});
    BlendPathFinder finder;
    EXPECT_FALSE(finder.prepare(large, large));
    EXPECT_FALSE(finder.prepare(dot, large));
    EXPECT_FALSE(finder.prepare(bm::Contour(), large));
}

namespace {

// A grid whose entry costs come from a table, to pin down the walk back.
class TableFinder : public bm::PathFinder {
public:
    TableFinder(int a, int b, std::vector<double> costs) : costs_(std::move(costs))
    {
        sizeA = a;
        sizeB = b;
        accumulated.assign(costs_.size(), -1);
        stepCosts.assign(costs_.size(), -1);
    }
    double cost(int a, int b) override { return costs_[std::size_t(a + b * sizeA)]; }

private:
    std::vector<double> costs_;
};

} // namespace

TEST(BlendPathFinder, WalkBackPrefersTheDiagonalOnTies)
{
    struct Case {
        const char *name;
        int sizeA, sizeB;
        std::vector<double> costs; // row by row, b = 0 first
        std::vector<bm::BlendPathPair> expected;
        double total;
    };
    const std::vector<Case> cases = {
        // (1,0) costs 0, so reaching it ties with (0,0): the diagonal wins; 1 + 0 + 1.
        {"tie", 2, 2, {1, 0, 1, 1}, {{0, 0}, {1, 1}}, 2},
        // (1,0) and (2,0) cost 5, (0,1) 0: (2,1) is cheapest from the left (1,1) = 0 + 1;
        // total = cost(0,0) 1 + 1 + 1.
        {"left is cheaper", 3, 2, {1, 5, 5, 0, 1, 1}, {{0, 0}, {1, 1}, {2, 1}}, 3},
    };
    for (const Case &c : cases) {
        TableFinder finder(c.sizeA, c.sizeB, c.costs);
        EXPECT_DOUBLE_EQ(finder.find(), c.total) << c.name;
        EXPECT_EQ(finder.path, c.expected) << c.name;
        EXPECT_EQ(finder.pathLength, int(c.expected.size())) << c.name;
    }
}
