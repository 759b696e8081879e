#include "brelmark/sfnt/tables/cff/CffMasters.h"

#include <gtest/gtest.h>

namespace {

bm::Layer layerWithPoint(double x)
{
    bm::Layer layer;
    bm::Contour contour;
    contour.nodes.emplace_back(bm::bmMOVE, bm::Point(x, 0));
    contour.nodes.emplace_back(bm::bmLINE, bm::Point(x, 50));
    layer.addContour(contour);
    bm::Hint hint;
    hint.v = x;
    hint.dv = 20;
    layer.hints.push_back(hint);
    return layer;
}

double firstX(const bm::Layer &layer) { return layer.shapes.front().contours.front().nodes.front().point.x; }

// One axis; region A peaks at 1 (0..1), region B at 0.5 (0..1), listed in that order.
TEST(CffMasters, OverlappingRegionsAddUpAtEveryMaster)
{
    ot::ItemVariationStore store;
    store.axisCount = 1;
    store.regions = {{bm::AxisRegion{0, 1, 1}}, {bm::AxisRegion{0, 0.5, 1}}};
    store.itemData.resize(1);
    store.itemData[0].regionIndexes = {0, 1};

    const auto locations = ot::cff2MasterLocations(store);
    ASSERT_EQ(3u, locations.size());
    EXPECT_EQ(0, locations[0][0]);
    EXPECT_EQ(1, locations[1][0]);
    EXPECT_EQ(0.5, locations[2][0]);

    const auto scalars = ot::cff2RegionScalars(store, locations);
    EXPECT_EQ(1, scalars[1][1]);
    EXPECT_EQ(0, scalars[1][2]);   // B ends at 1
    EXPECT_EQ(0.5, scalars[2][1]); // A halfway at 0.5
    EXPECT_EQ(1, scalars[2][2]);

    // default 100, deltas 40 (A) and 10 (B)
    std::vector<bm::Layer> layers{layerWithPoint(100), layerWithPoint(140), layerWithPoint(110)};
    ot::interpolateCff2Layers(layers, scalars);
    EXPECT_EQ(100, firstX(layers[0]));
    EXPECT_EQ(140, firstX(layers[1])); // 100 + 1 * 40 + 0 * 10
    EXPECT_EQ(130, firstX(layers[2])); // 100 + 0.5 * 40 + 1 * 10
    EXPECT_EQ(130, layers[2].hints.front().v);
    EXPECT_EQ(20, layers[2].hints.front().dv);
}

TEST(CffMasters, IncompatibleLayersStayAsDrawn)
{
    std::vector<bm::Layer> layers{layerWithPoint(100), layerWithPoint(140)};
    layers[1].hints.clear();
    ot::interpolateCff2Layers(layers, {{0, 0}, {0.5, 0.5}});
    EXPECT_EQ(140, firstX(layers[1]));
}

} // namespace

namespace {

TEST(CffMasters, HintingValuesRoundTripWithTruncatedShiftAndFuzz)
{
    bm::FontHinting hinting;
    hinting.t1zones.resize(1);
    hinting.t1stemsV.resize(1);
    std::vector<double> values = ot::hintingToValues(hinting);
    // zone position and width, one V stem, StdHW, StdVW, BlueScale, BlueShift, BlueFuzz
    ASSERT_EQ(8u, values.size());
    values = {-10, 10, 88, 50, 60, 0.05, 7.9, -1.5};
    ot::hintingFromValues(hinting, values);
    EXPECT_EQ(-10, hinting.t1zones[0].position);
    EXPECT_EQ(88, hinting.t1stemsV[0].width);
    EXPECT_EQ(60, hinting.stemV);
    EXPECT_EQ(7, hinting.blueShift);
    EXPECT_EQ(-1, hinting.blueFuzz);
}

} // namespace
