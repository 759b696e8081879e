#include "brelmark/records/Layer.h"

#include "LayerFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

using bm::Layer;
using bm::Node;
using bm::Point;
using bmtest::layerOf;
using bmtest::rectContour;
using bmtest::shapeOf;

namespace {

// Twelve nodes: shape 0 holds two rectangles (nodes 0-3 at x 0..10, 4-7 at x 100..110),
// shape 1 one rectangle (nodes 8-11 at x 200..210).
class LayerNodes : public ::testing::Test {
protected:
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 10, 10), rectContour(100, 0, 10, 10)}),
                           shapeOf({rectContour(200, 0, 10, 10)})});

    Node &nodeAt(int index) { return *layer.findNode(index); }
};

} // namespace

TEST_F(LayerNodes, FindByRunningIndex)
{
    EXPECT_EQ(layer.findNode(-1), nullptr);
    EXPECT_EQ(layer.findNode(12), nullptr);
    EXPECT_EQ(nodeAt(0).point, Point(0, 0));
    EXPECT_EQ(nodeAt(5).point, Point(110, 0));
    EXPECT_EQ(nodeAt(8).point, Point(200, 0));
    EXPECT_EQ(nodeAt(11).point, Point(200, 10));
}

TEST_F(LayerNodes, PhantomNamesAndIndices)
{
    nodeAt(9).name = "corner";
    struct Case {
        std::string name;
        int index;
    };
    const Case cases[] = {{"lsb", 12}, {"rsb", 13}, {"corner", 9}, {"", -1}, {"missing", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(layer.nameToIndex(c.name), c.index) << c.name;

    EXPECT_EQ(layer.indexToName(12), "lsb");
    EXPECT_EQ(layer.indexToName(13), "rsb");
    EXPECT_EQ(layer.indexToName(9), "corner");
    EXPECT_EQ(layer.indexToName(3), "");
    EXPECT_EQ(layer.indexToName(14), "");
    EXPECT_EQ(layer.indexToName(-1), "");
}

TEST_F(LayerNodes, FindByNameMatchesWholeNameOrTheWordBeforeAComma)
{
    nodeAt(2).name = "stem,left";
    nodeAt(6).name = ",hidden";
    nodeAt(10).name = "stem,left"; // a later duplicate
    struct Case {
        std::string name;
        int index;
    };
    const Case cases[] = {
        {"stem,left", 2}, {"stem", 2}, {"left", -1}, {",hidden", 6}, {"hidden", -1}, {"", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layer.findNodeByName(c.name), c.index) << c.name;

    Node *found = nullptr;
    EXPECT_EQ(layer.findNodeByName(",hidden", found), 6);
    EXPECT_EQ(found, &nodeAt(6));
}

TEST_F(LayerNodes, NearestNodeStopsAtTheFirstShapeWithAHit)
{
    // Shape 1 has a closer node, but shape 0 already holds one within the distance.
    layer.shapes.back().contours.front().nodes.front().point = Point(110.5, 0.5);
    const Node probe(bm::bmLINE, Point(111, 1));
    double distance = 10;
    const Node *found = layer.nearestNode(probe, distance);
    EXPECT_EQ(found, &nodeAt(5)); // (110, 0)
    EXPECT_DOUBLE_EQ(distance, std::sqrt(2.0));

    double tight = 0.5;
    EXPECT_EQ(layer.nearestNode(probe, tight), nullptr);
    EXPECT_EQ(tight, 0.5);

    // Off-curve probes only find nodes of their own kind.
    const Node handle(bm::bmCURVE, Point(111, 1));
    double wide = 1000;
    EXPECT_EQ(layer.nearestNode(handle, wide), nullptr);
}

TEST_F(LayerNodes, NodeNameMaps)
{
    nodeAt(1).name = "a";
    nodeAt(9).name = "b";
    nodeAt(11).name = "a";
    std::map<std::string, std::int32_t> byName = {{"stale", 0}};
    std::map<std::int32_t, std::string> byIndex = {{40, "stale"}};
    layer.buildNodeNameMaps(byName, byIndex);
    const std::map<std::string, std::int32_t> expectedByName = {{"a", 11}, {"b", 9}};
    const std::map<std::int32_t, std::string> expectedByIndex = {{1, "a"}, {9, "b"}, {11, "a"}};
    EXPECT_EQ(byName, expectedByName);
    EXPECT_EQ(byIndex, expectedByIndex);
}
