#include "brelmark/records/Layer.h"

#include "LayerFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::Hint;
using bm::HintCommand;
using bm::Layer;
using bmtest::layerOf;
using bmtest::rectContour;
using bmtest::shapeOf;

namespace {

Hint freeHint(bool horizontal, double v, double dv)
{
    Hint h;
    h.horizontal = horizontal;
    h.v = v;
    h.dv = dv;
    return h;
}

Hint linkedHint(bool horizontal, const std::string &point0, const std::string &point1, double v = 0)
{
    Hint h = freeHint(horizontal, v, 0);
    h.point0 = point0;
    h.point1 = point1;
    return h;
}

std::vector<double> positions(const Layer &layer)
{
    std::vector<double> v;
    for (const Hint &h : layer.hints)
        v.push_back(h.v);
    return v;
}

} // namespace

TEST(LayerHints, CountAndRemoveByDirection)
{
    Layer layer;
    layer.hints = {freeHint(true, 1, 0), freeHint(false, 2, 0), freeHint(true, 3, 0), freeHint(false, 4, 0),
                   freeHint(true, 5, 0)};
    EXPECT_EQ(layer.countHints(true), 3);
    EXPECT_EQ(layer.countHints(false), 2);
    EXPECT_TRUE(layer.hasHints());

    layer.removeHints(true);
    EXPECT_EQ(positions(layer), (std::vector<double>{2, 4}));
    layer.removeHints(false);
    EXPECT_FALSE(layer.hasHints());
}

TEST(LayerHints, FindHint)
{
    Layer layer;
    layer.hints = {freeHint(false, 10, 20), freeHint(true, 10, 20), linkedHint(true, "a", "b", 500)};
    struct Case {
        const char *what;
        Hint wanted;
        int index;
    };
    const Case cases[] = {
        {"free hint within the tolerance", freeHint(true, 10.000001, 20), 1},
        {"free hint outside the tolerance", freeHint(true, 10.1, 20), -1},
        {"other width", freeHint(true, 10, 21), -1},
        {"direction decides", freeHint(false, 10, 20), 0},
        {"linked hint by its nodes, position ignored", linkedHint(true, "a", "b"), 2},
        {"linked hint with another second node", linkedHint(true, "a", "c", 500), -1},
        {"a free query never equals a linked hint", freeHint(true, 500, 0), -1},
        {"a free stored hint compares positions only", linkedHint(true, "x", "y", 10), -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layer.findHint(c.wanted), c.index) << c.what;

    Hint positioned = linkedHint(true, "x", "y", 10);
    positioned.dv = 20;
    EXPECT_EQ(layer.findHint(positioned), 1);
}

TEST(LayerHints, PrepareNodeNamesNamesReplacementTargets)
{
    // Twelve nodes in two shapes.
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 10, 10), rectContour(20, 0, 10, 10)}),
                           shapeOf({rectContour(40, 0, 10, 10)})});
    layer.hints.push_back(freeHint(true, 0, 10));
    layer.findNode(4)->name = "keep";
    layer.hintsProgram = {
        {bm::hcHintH, 0, -1, ""},    {bm::hcReplace, 4, -1, ""},  // ordinal 1, named node
        {bm::hcHintV, 0, -1, ""},    {bm::hcReplace, 9, -1, ""},  // ordinal 2
        {bm::hcReplace, -1, -1, ""}, {bm::hcReplace, 50, -1, "old"}, // ordinals 3 and 4
        {bm::hcReplace, 2, -1, ""},                                // ordinal 5
    };
    layer.prepareNodeNames();

    EXPECT_EQ(layer.findNode(4)->name, "keep");
    EXPECT_EQ(layer.findNode(9)->name, "hr02");
    EXPECT_EQ(layer.findNode(2)->name, "hr05");
    std::vector<std::string> pointNames;
    for (const HintCommand &c : layer.hintsProgram)
        pointNames.push_back(c.pointName);
    EXPECT_EQ(pointNames, (std::vector<std::string>{"", "keep", "", "hr02", "", "old", "hr05"}));
}

TEST(LayerHints, PrepareNodeNamesNeedsHints)
{
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 10, 10)})});
    layer.hintsProgram = {{bm::hcReplace, 1, -1, ""}};
    layer.prepareNodeNames();
    EXPECT_EQ(layer.findNode(1)->name, "");
    EXPECT_EQ(layer.hintsProgram.front().pointName, "");
}
