#include "brelmark/records/Layer.h"

#include "LayerFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using bm::Contour;
using bm::CuspPoint;
using bm::CuspPoints;
using bm::Hint;
using bm::Layer;
using bm::Point;
using bmtest::layerOf;
using bmtest::nodeNames;
using bmtest::rectContour;
using bmtest::shapeOf;

namespace {

Hint stem(bool horizontal, double v, double dv)
{
    Hint h;
    h.horizontal = horizontal;
    h.v = v;
    h.dv = dv;
    return h;
}

// A closed contour of line nodes after a first move.
Contour polygon(std::initializer_list<Point> points)
{
    Contour c;
    for (const Point &p : points)
        c.nodes.emplace_back(c.nodes.empty() ? bm::bmMOVE : bm::bmLINE, p);
    return c;
}

Contour contourOf(std::initializer_list<std::pair<int, Point>> nodes)
{
    Contour c;
    for (const auto &n : nodes)
        c.nodes.emplace_back(n.first, n.second);
    return c;
}

struct Links {
    std::string point0;
    std::string point1;
    std::vector<std::int32_t> points0;
    std::vector<std::int32_t> points1;
    double p0;
    double p1;
};

void expectLinks(const Hint &h, const Links &expected, const char *what)
{
    EXPECT_EQ(h.point0, expected.point0) << what;
    EXPECT_EQ(h.point1, expected.point1) << what;
    EXPECT_EQ(h.points0, expected.points0) << what;
    EXPECT_EQ(h.points1, expected.points1) << what;
    EXPECT_DOUBLE_EQ(h.p0, expected.p0) << what;
    EXPECT_DOUBLE_EQ(h.p1, expected.p1) << what;
}

std::vector<std::int32_t> cuspNodes(const CuspPoints &cusps)
{
    std::vector<std::int32_t> nodes;
    for (const CuspPoint &c : cusps)
        nodes.push_back(c.node);
    return nodes;
}

// Nodes 0-3 of the 100 x 50 rectangle at the origin: (0,0) (100,0) (100,50) (0,50).
Layer rectangleLayer() { return layerOf({shapeOf({rectContour(0, 0, 100, 50)})}); }

} // namespace

TEST(HintLinks, StemsLinkTheClosestPairAcross)
{
    struct Case {
        const char *what;
        Hint hint;
        Links links;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // Bottom nodes 0 and 1, top nodes 2 and 3; (0, 3) is the first pair with x distance 0.
        {"horizontal", stem(true, 0, 50), {"n00", "n03", {0}, {3}, 0, 100}, {"n00", "", "", "n03"}},
        // Left nodes 0 and 3, right nodes 1 and 2; (0, 1) is the first pair with y distance 0.
        {"vertical", stem(false, 0, 100), {"n00", "n01", {0}, {1}, 0, 50}, {"n00", "n01", "", ""}},
        // A negative width swaps the edges: the low edge at 0 is still the first.
        {"negative width", stem(true, 50, -50), {"n00", "n03", {0}, {3}, 0, 100}, {"n00", "", "", "n03"}},
        // Within the tolerance of 1.
        {"near the edges", stem(true, 0.5, 49), {"n00", "n03", {0}, {3}, 0, 100}, {"n00", "", "", "n03"}},
    };
    for (const Case &c : cases) {
        Layer layer = rectangleLayer();
        layer.hints = {c.hint};
        layer.hints2links(1);
        expectLinks(layer.hints[0], c.links, c.what);
        EXPECT_EQ(nodeNames(layer), c.names) << c.what;
    }
}

TEST(HintLinks, HandlesOnAnEdgeAreNeverChosen)
{
    // The top edge ends in a curve whose first handle, node 4, lies on it right above node 0.
    const Contour c = contourOf({{bm::bmMOVE, {0, 0}}, {bm::bmLINE, {100, 0}}, {bm::bmLINE, {100, 50}},
                                 {bm::bmLINE, {60, 50}}, {bm::bmCURVE, {0, 50}}, {bm::bmCURVE, {0, 30}}});
    Layer layer = layerOf({shapeOf({c})});
    layer.hints = {stem(true, 0, 50)};
    layer.hints2links(1);
    // The handle still marks the extent, but the pair is (1, 2), not (0, 4).
    expectLinks(layer.hints[0], {"n01", "n02", {1}, {2}, 0, 100}, "handle on the edge");
}

TEST(HintLinks, ExistingNodeNamesAreKept)
{
    Layer layer = rectangleLayer();
    layer.findNode(3)->name = "corner";
    layer.hints = {stem(true, 0, 50)};
    layer.hints2links(1);
    EXPECT_EQ(layer.hints[0].point1, "corner");
    EXPECT_EQ(nodeNames(layer), (std::vector<std::string>{"n00", "", "", "corner"}));
}

TEST(HintLinks, GhostsLinkOneNode)
{
    Hint bottom = stem(true, 121, bm::kGhostBottomWidth);
    bottom.points1 = {7}; // emptied once the link is made
    // A named hint counts as a ghost once its node names are cleared.
    Hint named = stem(true, 100, 30);
    named.name = "cap";
    named.point1 = "n05";
    Hint vertical = stem(false, 0, 30);
    vertical.name = "side";

    struct Case {
        const char *what;
        Hint hint;
        Links links;
    };
    // Nodes 2 (100, 100) and 3 (0, 100) lie on the edge at 100; the first of them is taken.
    const Case cases[] = {
        {"top ghost", stem(true, 100, bm::kGhostTopWidth), {"n02", "", {2}, {}, 0, 100}},
        {"bottom ghost, low edge 121 - 21", bottom, {"n02", "", {2}, {}, 0, 100}},
        {"named hint", named, {"n02", "", {2}, {}, 0, 100}},
        {"vertical ghosts take no part", vertical, {"", "", {}, {}, 0, 0}},
    };
    for (const Case &c : cases) {
        Layer layer = layerOf({shapeOf({rectContour(0, 0, 100, 100)})});
        layer.hints = {c.hint};
        layer.hints2links(1);
        expectLinks(layer.hints[0], c.links, c.what);
    }
}

TEST(HintLinks, UnreachedHintKeepsItsNodeLists)
{
    Layer layer = rectangleLayer();
    Hint far = stem(true, 500, 10);
    far.point0 = "a";
    far.point1 = "b";
    far.points0 = {1, 70}; // stale, and even out of range
    far.points1 = {2};
    far.p0 = 5;
    far.p1 = 6;
    layer.hints = {far};
    layer.hints2links(1);
    expectLinks(layer.hints[0], {"", "", {1, 70}, {2}, 0, 0}, "unreached");
    EXPECT_EQ(nodeNames(layer), (std::vector<std::string>(4)));
}

TEST(HintLinks, OtherContoursJoinWithTheirNearestNode)
{
    // Three rectangles of height 50: nodes 0-3 at x 0..100 and 4-7 at x 200..300 in one
    // shape, 8-11 at x 150..250 in another.
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 100, 50), rectContour(200, 0, 100, 50)}),
                           shapeOf({rectContour(150, 0, 100, 50)})});
    layer.hints = {stem(true, 0, 50)};
    layer.hints2links(1);
    // First edge: node 0 chosen; contour 1 offers 4 (x 200) and 5 (x 300), contour 2 offers
    // 8 (x 150) and 9 (x 250). Second edge: node 3 chosen; 7 (x 200) beats 6 (x 300) and
    // 11 (x 150) beats 10 (x 250).
    expectLinks(layer.hints[0], {"n00", "n03", {0, 4, 8}, {3, 7, 11}, 0, 300}, "three contours");
}

TEST(HintLinks, ReplacementProgramLimitsHintsToNodeRanges)
{
    // Rectangle A is nodes 0-3, rectangle B (x 200..300) nodes 4-7.
    const Layer twoRects = layerOf({shapeOf({rectContour(0, 0, 100, 50), rectContour(200, 0, 100, 50)})});
    struct Case {
        const char *what;
        bm::HintCommandList program;
        Links first;
        Links second;
    };
    const Case cases[] = {
        {"each hint over its own range",
         {{bm::hcHintH, 0, -1, ""}, {bm::hcReplace, 4, -1, ""}, {bm::hcHintH, 1, -1, ""}},
         {"n00", "n03", {0}, {3}, 0, 100},
         {"n04", "n07", {4}, {7}, 200, 300}},
        // Replacing at node 0 only empties the sets: the hints before it take no part.
        {"replace at node 0", {{bm::hcHintH, 0, -1, ""}, {bm::hcReplace, 0, -1, ""}},
         {"", "", {}, {}, 0, 0},
         {"", "", {}, {}, 0, 0}},
        {"unknown hint indices and codes are skipped",
         {{bm::hcHintH, 9, -1, ""}, {bm::hcNone, 0, -1, ""}, {bm::hcHintH, 1, -1, ""}},
         {"", "", {}, {}, 0, 0},
         {"n00", "n03", {0, 4}, {3, 7}, 0, 300}},
    };
    for (const Case &c : cases) {
        Layer layer = twoRects;
        layer.hints = {stem(true, 0, 50), stem(true, 0, 50)};
        layer.hintsProgram = c.program;
        layer.hints2links(1);
        expectLinks(layer.hints[0], c.first, c.what);
        expectLinks(layer.hints[1], c.second, c.what);
    }
}

TEST(HintLinks, OffCurveNodesTakePartWhenInLineWithTheirOnCurveNeighbour)
{
    // A bottom ghost at y 0 takes the first node of its edge, so the chosen index tells
    // which off-curve nodes took part.
    struct Case {
        const char *what;
        Contour contour;
        std::string chosen;
    };
    const Case cases[] = {
        // Node 2 leaves its on-curve predecessor at y 10; node 3 follows another handle,
        // so its on-curve successor at y 0 decides.
        {"cubic handles",
         contourOf({{bm::bmMOVE, {0, 10}}, {bm::bmLINE, {10, 10}}, {bm::bmCURVE, {20, 0}}, {bm::bmCURVE, {40, 0}},
                    {bm::bmLINE, {60, 0}}, {bm::bmLINE, {60, 50}}}),
         "n03"},
        // Node 2 sits between two off-curve nodes and always takes part.
        {"quadratic run",
         contourOf({{bm::bmMOVE, {0, 10}}, {bm::bmOFFCURVE, {20, 0}}, {bm::bmOFFCURVE, {40, 0}},
                    {bm::bmOFFCURVE, {60, 0}}, {bm::bmLINE, {80, 10}}, {bm::bmLINE, {80, 50}}}),
         "n02"},
    };
    for (const Case &c : cases) {
        Layer layer = layerOf({shapeOf({c.contour})});
        layer.hints = {stem(true, 21, bm::kGhostBottomWidth)};
        layer.hints2links(0.5);
        EXPECT_EQ(layer.hints[0].point0, c.chosen) << c.what;
    }
}

TEST(HintLinks, RunsSeparatedByOtherHintsJoinTheEdge)
{
    // An n-shape standing on the baseline: feet at x 0..20 and 80..100, an arch up to 80
    // and a top at 100.
    Layer layer = layerOf({shapeOf({polygon({{0, 0}, {20, 0}, {20, 80}, {80, 80}, {80, 0}, {100, 0}, {100, 100},
                                             {0, 100}})})});
    layer.hints = {stem(true, 0, 100), stem(true, 80, 20)};
    layer.hints2links(1);
    // Walking on from node 0, the arch (linked to the other hint) separates the second
    // foot, node 4, which joins the baseline edge. Node 5 follows node 4 within the same run.
    expectLinks(layer.hints[0], {"n00", "n07", {0, 4}, {7}, 0, 100}, "baseline stem");
    expectLinks(layer.hints[1], {"n02", "n07", {2}, {7}, 0, 100}, "arch stem");
}

TEST(HintLinks, LayerAndShapeMatricesPlaceTheNodes)
{
    Layer layer = rectangleLayer();
    layer.matrix = bm::Matrix::translation(0, 100);
    layer.shapes.front().matrix = bm::Matrix::translation(50, 0);
    layer.hints = {stem(true, 100, 50)};
    layer.hints2links(1);
    // Extents along x are measured on the moved nodes: 0 + 50 and 100 + 50.
    expectLinks(layer.hints[0], {"n00", "n03", {0}, {3}, 50, 150}, "moved");
}

TEST(HintLinks, CuspPoints)
{
    struct Case {
        const char *what;
        Contour contour;
        std::vector<std::int32_t> cusps;
    };
    const Case cases[] = {
        {"right angles", rectContour(0, 0, 100, 50), {}},
        // Only the tip turns back: its unit vectors give (0.970, 0.243) . (-0.970, 0.243) < -0.25.
        {"spike", polygon({{0, 0}, {100, 0}, {200, 25}, {100, 50}, {0, 50}}), {2}},
        // Node 1 turns back onto a leg of exactly 6 units: too short. Node 0 turns back too.
        {"short leg", polygon({{0, 0}, {100, 0}, {94, 0}}), {0}},
        {"leg just long enough", polygon({{0, 0}, {100, 0}, {93, 0}}), {0, 1}},
        // Node 2 is within 1.5 units of node 1, so the turn is measured from node 0:
        // (1, 0.01) . (-0.6, 0.8) < -0.25, while from node 1 it would be (0.71, 0.71) . (-0.6, 0.8) > 0.
        {"close predecessor is skipped", polygon({{0, 0}, {100, 0}, {101, 1}, {41, 81}, {0, 81}}), {2}},
    };
    for (const Case &c : cases) {
        Layer layer = layerOf({shapeOf({c.contour})});
        CuspPoints cusps;
        layer.hints2links(1, &cusps);
        EXPECT_EQ(cuspNodes(cusps), c.cusps) << c.what;
        const std::array<std::int32_t, 2> unset{{-1, -1}};
        for (const CuspPoint &cusp : cusps) {
            EXPECT_EQ(cusp.horizontal, unset) << c.what;
            EXPECT_EQ(cusp.vertical, unset) << c.what;
        }
    }
}

TEST(HintLinks, CuspsFindTheirHints)
{
    struct Case {
        const char *what;
        Point tip;
        std::array<std::int32_t, 2> slots;
        double p1;
    };
    const Case cases[] = {
        // Inside the stem 0..50: both slots, and the extent widens to the tip's x.
        {"inside", {200, 25}, {{0, 0}}, 200},
        // 60 is above the stem; 35 from its middle is within 1.5 x 50.
        {"above", {200, 60}, {{0, -1}}, 100},
        {"below", {200, -10}, {{-1, 0}}, 100},
        // 100 from the middle is too far.
        {"far above", {200, 125}, {{-1, -1}}, 100},
    };
    for (const Case &c : cases) {
        Layer layer = layerOf({shapeOf({polygon({{0, 0}, {100, 0}, c.tip, {100, 50}, {0, 50}})})});
        layer.hints = {stem(true, 0, 50)};
        CuspPoints cusps;
        layer.hints2links(1, &cusps);
        ASSERT_EQ(cuspNodes(cusps), (std::vector<std::int32_t>{2})) << c.what;
        EXPECT_EQ(cusps[0].horizontal, c.slots) << c.what;
        EXPECT_EQ(cusps[0].vertical, (std::array<std::int32_t, 2>{{-1, -1}})) << c.what;
        EXPECT_DOUBLE_EQ(layer.hints[0].p1, c.p1) << c.what;
    }
}
