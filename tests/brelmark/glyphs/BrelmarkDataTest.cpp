#include "brelmark/glyphs/BitmapsData.h"
#include "brelmark/glyphs/BrelmarkData.h"

#include "GlyphFixtures.h"

#include <gtest/gtest.h>

using bmtest::boxShape;
using bmtest::expectBox;

namespace {

bm::BrelmarkData squareData()
{
    bm::BrelmarkData data;
    data.bodyLayerStrict().shapes.push_back(boxShape(0, 0, 100, 100));
    return data;
}

} // namespace

TEST(BrelmarkData, BoxIsCachedUntilUpdated)
{
    bm::BrelmarkData data = squareData();
    const bm::GlyphsR none;
    expectBox(data.boundingBox(none, bm::Matrix(), true, false), 0, 0, 100, 100);

    // Editing layers directly does not reach the cache ...
    data.layers.front().shapes.front().transform(bm::Matrix::translation(50, 0));
    expectBox(data.boundingBox(none, bm::Matrix(), true, false), 0, 0, 100, 100, "cached");
    // ... a different matrix or flag does, and so does updated.
    expectBox(data.boundingBox(none, bm::Matrix::scaling(2, 1), true, false), 100, 0, 300, 100, "other matrix");
    expectBox(data.boundingBox(none, bm::Matrix(), false, false), 50, 0, 150, 100, "other flag");
    data.layers.front().shapes.front().transform(bm::Matrix::translation(50, 0));
    data.updated();
    expectBox(data.boundingBox(none, bm::Matrix(), false, false), 100, 0, 200, 100, "after updated");
}

TEST(BrelmarkData, TransformDropsTheCachedBox)
{
    bm::BrelmarkData data = squareData();
    const bm::GlyphsR none;
    data.boundingBox(none, bm::Matrix(), true, true);
    data.transform(bm::Matrix::translation(-30, 0), true);
    expectBox(data.boundingBox(none, bm::Matrix(), true, true), -30, 0, 70, 100);
    // The identity leaves the layers alone, the cache included.
    data.layers.front().shapes.clear();
    data.transform(bm::Matrix(), true);
    expectBox(data.boundingBox(none, bm::Matrix(), true, true), -30, 0, 70, 100, "identity");
}

TEST(BrelmarkData, BoxCountsVisibleOrActiveNonServiceLayers)
{
    bm::BrelmarkData data;
    const bm::GlyphsR none;
    // An empty first layer must not pull the union towards (0, 0).
    data.layers.push_back(bmtest::flaggedLayer("empty"));
    data.layers.push_back(bmtest::flaggedLayer("far"));
    data.layers.back().shapes.push_back(boxShape(500, 500, 10, 10));
    data.layers.push_back(bmtest::flaggedLayer("hidden", "h"));
    data.layers.back().shapes.push_back(boxShape(-900, 0, 10, 10));
    data.layers.push_back(bmtest::flaggedLayer("mask.far", "as"));
    data.layers.back().shapes.push_back(boxShape(0, -900, 10, 10));
    data.layers.push_back(bmtest::flaggedLayer("hidden active", "ha"));
    data.layers.back().shapes.push_back(boxShape(600, 600, 10, 10));
    expectBox(data.boundingBox(none, bm::Matrix(), true, false), 500, 500, 610, 610);

    bm::BrelmarkData nothing;
    const bm::Rect box = nothing.boundingBox(none, bm::Matrix(), true, false);
    EXPECT_TRUE(box.empty);
    EXPECT_EQ(box.x1, 0);
    EXPECT_EQ(box.x2, 0);
}

TEST(BrelmarkData, ActiveLayerQueries)
{
    bm::BrelmarkData data;
    bm::Layer &body = data.bodyLayerStrict();
    bm::Hint hint;
    hint.v = 10;
    body.hints.push_back(hint);
    // Hints without shapes do not count.
    EXPECT_FALSE(data.hasHints());
    EXPECT_EQ(data.countNodesContours().nodes, 0);
    body.shapes.push_back(boxShape(0, 0, 10, 10));
    EXPECT_TRUE(data.hasHints());
    EXPECT_EQ(data.countShapes(), 1);
    EXPECT_EQ(data.countNodesContours().nodes, 4);
    EXPECT_EQ(data.countNodesContours().contours, 1);
    EXPECT_FALSE(data.hasColors());
    EXPECT_FALSE(data.hasImageData());

    // Image data counts on any layer, service layers included.
    bm::Layer &mask = *data.maskLayer(true);
    mask.shapes.emplace_back();
    mask.shapes.back().svgData = {'<', 's', '>'};
    EXPECT_TRUE(data.hasImageData());
}

TEST(BrelmarkData, HasBody)
{
    const struct {
        const char *what;
        const char *flags;
        bool withNodes;
        bool body;
    } cases[] = {
        {"visible layer with nodes", "", true, true},
        {"visible layer without nodes", "", false, false},
        {"hidden layer", "h", true, false},
        {"hidden but active", "ha", true, true},
        {"service layer", "s", true, false},
        {"active service layer", "as", true, true},
    };
    for (const auto &c : cases) {
        bm::BrelmarkData data;
        data.layers.push_back(bmtest::flaggedLayer("L", c.flags));
        if (c.withNodes)
            data.layers.back().shapes.push_back(boxShape(0, 0, 1, 1));
        EXPECT_EQ(data.hasBody(false), c.body) << c.what;
        EXPECT_EQ(data.hasBody(true), c.body) << c.what;
    }
}

TEST(BrelmarkData, CopiesAreDeepAndBitmapsAreNotCopied)
{
    bm::Ref<bm::BrelmarkData> data = bm::makeRef<bm::BrelmarkData>(squareData());
    bm::Ref<bm::GlyphData> copy = bm::Ref<bm::GlyphData>::adopt(data->copy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->refCount(), 1);
    auto *layers = static_cast<bm::BrelmarkData *>(copy.get());
    layers->layers.front().name = "Changed";
    EXPECT_EQ(data->layers.front().name, "Body");

    EXPECT_EQ(data->getBrelmarkData().get(), data.get());
    EXPECT_EQ(data->refCount(), 1) << "the answer of getBrelmarkData holds its own reference";

    bm::BitmapsData bitmaps;
    EXPECT_EQ(bitmaps.copy(), nullptr);
    EXPECT_EQ(bitmaps.getType(), bm::dtBitmaps);
    EXPECT_FALSE(bitmaps.modified());
}
