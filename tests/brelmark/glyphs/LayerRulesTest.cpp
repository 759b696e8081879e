#include "brelmark/glyphs/BrelmarkData.h"

#include "GlyphFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Layer name and flags (a active, s service, h hidden, c a coloured shape).
using LayerSpec = std::pair<std::string, std::string>;

bm::BrelmarkData dataOf(const std::vector<LayerSpec> &specs)
{
    bm::BrelmarkData data;
    for (const LayerSpec &spec : specs) {
        data.layers.push_back(bmtest::flaggedLayer(spec.first, spec.second));
        if (spec.second.find('c') != std::string::npos) {
            bm::Shape red = bmtest::boxShape(0, 0, 10, 10);
            red.body.solid = bm::Color(1, 0, 0, 1);
            data.layers.back().shapes.push_back(red);
        }
    }
    return data;
}

int positionOf(const bm::BrelmarkData &data, const bm::Layer *layer)
{
    int i = 0;
    for (const bm::Layer &candidate : data.layers) {
        if (&candidate == layer)
            return i;
        ++i;
    }
    return -1;
}

} // namespace

// Expected layers by position, -1 for none.
TEST(LayerRules, ActiveBodyMaskAndExportLayers)
{
    const struct {
        const char *what;
        std::vector<LayerSpec> layers;
        int active;
        int body;
        int mask;
        int exportLayer;
        int exportPreferBw;
    } cases[] = {
        {"no layers", {}, -1, -1, -1, -1, -1},
        {"active layer wins over Body", {{"Body", ""}, {"Bold", "a"}}, 1, 0, -1, 1, 1},
        {"an active service layer does not count", {{"Body", ""}, {"Bold", "as"}}, 0, 0, -1, 0, 0},
        {"Body by name even as a service layer", {{"Draft", ""}, {"Body", "s"}}, 1, 1, -1, 1, 1},
        {"first visible non-service layer", {{"Sketch", "h"}, {"guides", "s"}, {"Draft", ""}}, 2, 2, -1, 2, 2},
        {"only service layers", {{"guides", "s"}}, -1, -1, -1, -1, -1},
        {"the mask of the active layer", {{"Body", "a"}, {"mask.Body", "s"}}, 0, 0, 1, 0, 0},
        {"mask names ignore case", {{"Body", "a"}, {"MASK.body", "s"}}, 0, 0, 1, 0, 0},
        {"four letters are never a mask", {{"Body", "a"}, {"mask", "s"}}, 0, 0, -1, 0, 0},
        {"without a match the last candidate",
         {{"Body", "a"}, {"mask.Bold", "s"}, {"mask.", "s"}}, 0, 0, 2, 0, 0},
        {"the first match wins",
         {{"Regular", "a"}, {"mask.Bold", "s"}, {"mask.Regular", "s"}, {"mask.regular", "s"}}, 0, 0, 2, 0, 0},
        {"a coloured active layer exports its bw layer", {{"Body", "ac"}, {"BW", ""}}, 0, 0, -1, 1, 1},
        {"a plain active layer exports itself", {{"Body", "a"}, {"bw", ""}}, 0, 0, -1, 0, 1},
        {"no bw layer to prefer", {{"Body", "ac"}}, 0, 0, -1, 0, 0},
    };
    for (const auto &c : cases) {
        bm::BrelmarkData data = dataOf(c.layers);
        const std::size_t count = data.layers.size();
        EXPECT_EQ(positionOf(data, data.activeLayer()), c.active) << c.what;
        EXPECT_EQ(positionOf(data, data.bodyLayer()), c.body) << c.what;
        EXPECT_EQ(positionOf(data, data.maskLayer(false)), c.mask) << c.what;
        EXPECT_EQ(positionOf(data, data.exportLayer(false)), c.exportLayer) << c.what;
        EXPECT_EQ(positionOf(data, data.exportLayer(true)), c.exportPreferBw) << c.what;
        EXPECT_EQ(data.layers.size(), count) << c.what << ": the rules add no layer";
    }
}

TEST(LayerRules, CreatingLayers)
{
    bm::BrelmarkData data;
    bm::Layer &body = data.bodyLayerStrict();
    EXPECT_EQ(body.name, "Body");
    EXPECT_EQ(&data.bodyLayerStrict(), &body);

    bm::Layer *mask = data.maskLayer(true);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->name, "mask.Body");
    EXPECT_TRUE(mask->service);
    EXPECT_TRUE(mask->wireframe);
    EXPECT_EQ(data.maskLayer(true), mask);
    EXPECT_EQ(data.layers.size(), 2u);

    bm::BrelmarkData empty;
    EXPECT_EQ(empty.maskLayer(true)->name, "mask.");

    // Layers keep their addresses as others are added.
    bm::Layer &bold = data.layerCreate("Bold");
    EXPECT_EQ(&bold, &data.layers.back());
    EXPECT_EQ(&data.layers.front(), &body);
    EXPECT_EQ(&data.layerCreate("Body"), &body);
}

TEST(LayerRules, FindLayer)
{
    bm::BrelmarkData data = dataOf({{"Regular", ""}, {"Bold", ""}});
    EXPECT_EQ(data.findLayer("", true), &data.layers.front());
    EXPECT_EQ(data.findLayer("bold", true), nullptr);
    EXPECT_EQ(data.findLayer("bold", false), &data.layers.back());
    EXPECT_EQ(data.findLayer("bolder", false), nullptr);
    EXPECT_EQ(data.findLayerPosition("Black", true), data.layers.end());
}
