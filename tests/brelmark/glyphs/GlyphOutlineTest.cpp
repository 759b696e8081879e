#include "brelmark/glyphs/Glyph.h"

#include "GlyphFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bmtest::boxGlyph;
using bmtest::boxShape;
using bmtest::componentOf;
using bmtest::compositeGlyph;
using bmtest::expectBox;
using bm::Matrix;

namespace {

std::vector<std::string> layerNames(const bm::Glyph &glyph)
{
    std::vector<std::string> names;
    for (const bm::Layer &layer : glyph.bmData()->layers)
        names.push_back(layer.name);
    return names;
}

// The boxes of the shapes of the glyph's active layer, in order.
std::vector<bm::Rect> shapeBoxes(const bm::Glyph &glyph)
{
    std::vector<bm::Rect> boxes;
    for (const bm::Shape &shape : glyph.activeLayer()->shapes)
        boxes.push_back(shape.boundingBox(Matrix(), false));
    return boxes;
}

} // namespace

TEST(GlyphOutline, TransformScalesDefaultsButIgnoresTheirTranslation)
{
    bm::Ref<bm::Glyph> glyph = boxGlyph("a", 0, 0, 10, 10);
    glyph->components.push_back(componentOf("b", Matrix::translation(5, 0)));
    glyph->defaultWidth = 300;
    glyph->defaultHeight = 1000;
    glyph->transform(Matrix(2, 0, 0, 2, 100, 0), true);
    EXPECT_EQ(glyph->defaultWidth, 600);
    EXPECT_EQ(glyph->defaultHeight, 2000);
    // The component's offset is scaled too: (5, 0) -> (110, 0).
    EXPECT_EQ(glyph->components.front().matrix, Matrix(2, 0, 0, 2, 110, 0));
    expectBox(shapeBoxes(*glyph).front(), 100, 0, 120, 20);

    glyph->transform(Matrix(), true);
    EXPECT_EQ(glyph->defaultWidth, 600);
}

TEST(GlyphOutline, DecomposeCopiesMastersNotServiceLayers)
{
    bmtest::GlyphSet set;
    bm::Glyph &base = set.add(boxGlyph("o", 0, 0, 100, 100));
    base.bmData()->maskLayer(true)->shapes.push_back(boxShape(-50, -50, 10, 10));
    bm::Hint hint;
    hint.v = 10;
    hint.dv = 20;
    hint.horizontal = true;
    base.bmData()->bodyLayerStrict().hints.push_back(hint);
    bm::Glyph &odieresis = set.add(compositeGlyph("odieresis", {componentOf("o", Matrix::translation(0, 50))}));

    EXPECT_TRUE(odieresis.decompose(set.view()));
    EXPECT_TRUE(odieresis.components.empty());
    EXPECT_EQ(layerNames(odieresis), std::vector<std::string>{"Body"});
    const std::vector<bm::Rect> boxes = shapeBoxes(odieresis);
    ASSERT_EQ(boxes.size(), 1u);
    expectBox(boxes.front(), 0, 50, 100, 150);
    ASSERT_EQ(odieresis.activeLayer()->hints.size(), 1u);
    EXPECT_EQ(odieresis.activeLayer()->hints.front().v, 60);
    EXPECT_FALSE(odieresis.decompose(set.view())) << "nothing left to decompose";
}

TEST(GlyphOutline, DecomposeFindsTargetLayers)
{
    bmtest::GlyphSet set;
    // A component with one layer of another name lands in the target's last layer.
    bm::Glyph &single = set.add(bm::makeRef<bm::Glyph>("single"));
    single.bmDataCreate()->layerCreate("Regular").shapes.push_back(boxShape(0, 0, 10, 10));
    // Layers of several masters go to the layers of the same names, created when missing.
    bm::Glyph &masters = set.add(bm::makeRef<bm::Glyph>("masters"));
    masters.bmDataCreate()->layerCreate("Light").shapes.push_back(boxShape(0, 0, 1, 1));
    bm::Layer &bold = masters.bmData()->layerCreate("Bold");
    bold.shapes.push_back(boxShape(0, 0, 2, 2));
    bold.visible = false;
    bold.matrix = Matrix::scaling(3, 3);

    bm::Glyph &composite = set.add(compositeGlyph("composite", {componentOf("single"), componentOf("masters")}));
    composite.bmDataCreate()->layerCreate("Light");
    composite.bmData()->layerCreate("Medium");
    composite.decompose(set.view());
    EXPECT_EQ(layerNames(composite), (std::vector<std::string>{"Light", "Medium", "Bold"}));
    const bm::LayerList &layers = composite.bmData()->layers;
    EXPECT_EQ(layers.front().shapes.size(), 1u);
    EXPECT_EQ(std::next(layers.begin())->shapes.size(), 1u);
    EXPECT_FALSE(layers.back().visible);
    EXPECT_EQ(layers.back().matrix, Matrix::scaling(3, 3));
}

TEST(GlyphOutline, BoxCoversEveryComponent)
{
    bmtest::GlyphSet set;
    set.add(boxGlyph("dot", 0, 0, 10, 10));
    bm::Glyph &dots = set.add(bm::makeRef<bm::Glyph>("dots"));
    for (int i = 0; i < 12; ++i)
        dots.components.push_back(componentOf("dot", Matrix::translation(20 * i, i % 2 ? 100 : 0)));
    dots.components.push_back(componentOf("missing", Matrix::translation(-500, 0)));
    // Twelve dots: x from 0 to 20 * 11 + 10 = 230, y from 0 to 110.
    expectBox(dots.boundingBox(set.view(), Matrix(), true, false, false), 0, 0, 230, 110);
    expectBox(dots.boundingBox(set.view(), Matrix::scaling(2, 1), true, false, false), 0, 0, 460, 110);
    EXPECT_TRUE(dots.hasBody(false)) << "components count as a body";
    EXPECT_FALSE(dots.hasBody(true)) << "but not when preparing an export";
}

TEST(GlyphOutline, FixCompositesCombinesMatricesInOrder)
{
    bmtest::GlyphSet set;
    set.add(boxGlyph("dot", 0, 0, 10, 10));
    set.add(compositeGlyph("middle", {componentOf("dot", Matrix::translation(10, 0))}));
    bm::Glyph &top = set.add(compositeGlyph("top", {componentOf("middle", Matrix::scaling(2, 2))}));
    EXPECT_TRUE(top.fixComposites(set.view(), false));
    ASSERT_EQ(top.components.size(), 1u);
    EXPECT_EQ(top.components.front().name, "dot");
    // The offset first, then the scale: (10, 0) becomes (20, 0).
    EXPECT_EQ(top.components.front().matrix, Matrix(2, 0, 0, 2, 20, 0));

    bm::Glyph &turned = set.add(compositeGlyph("turned", {componentOf("middle", Matrix(0, 1, -1, 0, 0, 0))}));
    EXPECT_TRUE(turned.fixComposites(set.view(), false));
    EXPECT_EQ(turned.components.size(), 1u) << "rotation kept without fixRotation";
    EXPECT_TRUE(turned.fixComposites(set.view(), true));
    EXPECT_TRUE(turned.components.empty()) << "decomposed";
    // The dot at (10..20, 0..10) turned by 90 degrees: x' = -y, y' = x.
    expectBox(turned.boundingBox(set.view(), Matrix(), true, false, false), -10, 10, 0, 20);
}

// A -> B -> A and a glyph naming itself: every walk ends, fixComposites decomposes.
TEST(GlyphOutline, ComponentCycles)
{
    bmtest::GlyphSet set;
    bm::Glyph &a = set.add(boxGlyph("A", 0, 0, 10, 10));
    bm::Glyph &b = set.add(boxGlyph("B", 100, 0, 10, 10));
    a.components.push_back(componentOf("B", Matrix::translation(0, 100)));
    b.components.push_back(componentOf("A", Matrix::translation(0, 100)));
    bm::Glyph &self = set.add(boxGlyph("self", 0, 0, 10, 10));
    self.components.push_back(componentOf("self", Matrix::translation(50, 0)));
    self.components.push_back(componentOf("A"));

    // A's own square and B's square moved up by 100; the way back to A is cut.
    expectBox(a.boundingBox(set.view(), Matrix(), true, false, false), 0, 0, 110, 110);
    // The self reference ends the walk over components before A is reached.
    expectBox(self.boundingBox(set.view(), Matrix(), true, false, false), 0, 0, 10, 10);

    bm::Glyph aCopy(a);
    EXPECT_TRUE(aCopy.fixComposites(set.view(), false));
    EXPECT_TRUE(aCopy.components.empty());
    EXPECT_EQ(shapeBoxes(aCopy).size(), 2u);

    bm::Glyph selfCopy(self);
    EXPECT_TRUE(selfCopy.fixComposites(set.view(), false));
    EXPECT_TRUE(selfCopy.components.empty());
    // Its own square, A's and B's; the self reference and B's way back to A are cut.
    EXPECT_EQ(shapeBoxes(selfCopy).size(), 3u);
    expectBox(selfCopy.boundingBox(set.view(), Matrix(), true, false, false), 0, 0, 110, 110);
}

// A chain of 20 nested components: decomposition and boxes follow 16 levels, and
// flattening gives up and decomposes.
TEST(GlyphOutline, DeepChainsStopAtTheDepthLimit)
{
    bmtest::GlyphSet set;
    const int levels = 20;
    for (int i = 0; i <= levels; ++i) {
        bm::Glyph &glyph = set.add(boxGlyph("g" + std::to_string(i), 10 * i, 0, 5, 5));
        if (i < levels)
            glyph.components.push_back(componentOf("g" + std::to_string(i + 1)));
    }
    bm::Glyph &top = *set.glyphs.front();
    // Levels 0 to 16: x from 0 to 10 * 16 + 5.
    expectBox(top.boundingBox(set.view(), Matrix(), true, false, false), 0, 0, 165, 5);
    bm::Glyph flattened(top);
    EXPECT_TRUE(flattened.fixComposites(set.view(), false));
    EXPECT_TRUE(flattened.components.empty());
    EXPECT_EQ(shapeBoxes(flattened).size(), 17u);
    expectBox(flattened.boundingBox(set.view(), Matrix(), true, false, false), 0, 0, 165, 5);
}

TEST(GlyphOutline, AppendCopiesShapesOfTheChosenLayer)
{
    bm::Ref<bm::Glyph> source = boxGlyph("src", 0, 0, 10, 10);
    source->bmData()->layerCreate("Bold").shapes.push_back(boxShape(0, 0, 20, 20));
    bm::Glyph target("dst");
    target.append(source.get(), "", Matrix::translation(5, 0));
    target.append(source.get(), "bold", Matrix());
    EXPECT_EQ(layerNames(target), (std::vector<std::string>{"Body", "bold"}));
    expectBox(shapeBoxes(target).front(), 5, 0, 15, 10);
    EXPECT_EQ(target.bmData()->layers.back().shapes.size(), 1u);

    // Appending a glyph to itself doubles its shapes once.
    source->append(source.get(), "", Matrix());
    EXPECT_EQ(source->activeLayer()->shapes.size(), 2u);
    target.append(nullptr, "", Matrix());
    target.append(source.get(), "Black", Matrix());
    EXPECT_EQ(layerNames(target).size(), 2u);
}

TEST(GlyphOutline, ArrangeLayers)
{
    const auto arranged = [](bool imageHasShape, bool resetActive) {
        bm::Glyph glyph;
        bm::BrelmarkData &data = *glyph.bmDataCreate();
        data.layers.push_back(bmtest::flaggedLayer("mask.Bold", "s"));
        data.layers.push_back(bmtest::flaggedLayer("img", "a"));
        if (imageHasShape)
            data.layers.back().shapes.push_back(boxShape(0, 0, 1, 1));
        data.layers.push_back(bmtest::flaggedLayer("guides", "s"));
        data.layers.push_back(bmtest::flaggedLayer("Regular", "a"));
        data.layers.push_back(bmtest::flaggedLayer("Bold"));
        data.layers.push_back(bmtest::flaggedLayer("mask.Black", "s"));
        glyph.arrangeLayers(resetActive);
        return glyph;
    };
    // Service layers without a master go to the front, each before the previous one.
    bm::Glyph kept = arranged(true, false);
    EXPECT_EQ(layerNames(kept),
              (std::vector<std::string>{"mask.Black", "guides", "Regular", "mask.Bold", "Bold", "img"}));
    EXPECT_TRUE(kept.bmData()->layers.back().active);

    bm::Glyph reset = arranged(false, true);
    EXPECT_EQ(layerNames(reset), (std::vector<std::string>{"mask.Black", "guides", "Regular", "mask.Bold", "Bold"}));
    EXPECT_FALSE(reset.layerByName("Regular")->active);
    EXPECT_TRUE(reset.layerByName("Bold")->active);

    bm::Glyph image = arranged(true, true);
    EXPECT_FALSE(image.layerByName("img")->visible);
    EXPECT_FALSE(image.layerByName("img")->active);
}

TEST(GlyphOutline, ClosingDuplicatesStayInStepAcrossMasters)
{
    bm::Contour repeated = bmtest::boxContour(0, 0, 100, 100);
    repeated.nodes.emplace_back(bm::bmLINE, bm::Point(0.005, 0));
    bm::Contour plain = bmtest::boxContour(0, 0, 100, 100);
    plain.nodes.emplace_back(bm::bmLINE, bm::Point(0, 50));
    const auto glyphOf = [](const std::vector<bm::Contour> &masters) {
        bm::Glyph glyph;
        for (const bm::Contour &contour : masters) {
            bm::Layer &layer = glyph.bmDataCreate()->layerCreate("M" + std::to_string(glyph.bmData()->layers.size()));
            layer.shapes.emplace_back();
            layer.shapes.back().addContour(contour);
        }
        return glyph;
    };
    const auto nodeCount = [](const bm::Glyph &glyph) { return glyph.bmData()->layers.front().countNodes(); };

    bm::Glyph unequal = glyphOf({repeated, plain});
    EXPECT_FALSE(unequal.removeClosingDuplicates());
    EXPECT_EQ(nodeCount(unequal), 5);

    bm::Glyph both = glyphOf({repeated, repeated});
    both.bmData()->layers.front().shapes.front().contours.front().nodes.front().name = "start";
    EXPECT_TRUE(both.removeClosingDuplicates());
    EXPECT_EQ(nodeCount(both), 4);
    EXPECT_EQ(both.bmData()->layers.back().countNodes(), 4);
    EXPECT_EQ(both.bmData()->layers.front().findNodeByName("start"), 0) << "node names survive";

    bm::Glyph single = glyphOf({repeated});
    EXPECT_TRUE(single.removeClosingDuplicates());
    EXPECT_EQ(nodeCount(single), 4);
    EXPECT_FALSE(bm::Glyph().removeClosingDuplicates());
}

TEST(GlyphOutline, FractionalCoordinates)
{
    const struct {
        const char *what;
        double node;
        double hint;
        double componentOffset;
        double anchor;
        std::int16_t anchorLink;
        bool fractional;
    } cases[] = {
        {"whole values", 10, 10, 10, 10, -1, false},
        {"a hint on a half unit", 10, 10.5, 10, 10, -1, false},
        {"a hint on a quarter unit", 10, 10.25, 10, 10, -1, true},
        {"a node", 10.5, 10, 10, 10, -1, true},
        {"a node within the tolerance", 10.000001, 10, 10, 10, -1, false},
        {"a component offset", 10, 10, 0.5, 10, -1, true},
        {"an unlinked anchor", 10, 10, 10, 10.3, -1, true},
        {"a linked anchor", 10, 10, 10, 10.3, 2, false},
    };
    for (const auto &c : cases) {
        bm::Ref<bm::Glyph> glyph = boxGlyph("a", c.node, 0, 10, 10);
        bm::Layer &layer = *glyph->activeLayer();
        bm::Hint hint;
        hint.v = c.hint;
        layer.hints.push_back(hint);
        bm::Anchor anchor;
        anchor.x.value = c.anchor;
        anchor.x.link = c.anchorLink;
        layer.anchors.push_back(anchor);
        glyph->components.push_back(componentOf("b", Matrix::translation(c.componentOffset, 0)));
        EXPECT_EQ(glyph->hasFractionalCoordinates(), c.fractional) << c.what;
    }
}

TEST(GlyphOutline, StreamsPiecesInOrder)
{
    bm::Ref<bm::Glyph> glyph = boxGlyph("a", 0, 0, 10, 10);
    glyph->unicodes = {0x61, 0x251};
    glyph->tags["z"] = "last";
    glyph->tags["b"] = "first";
    glyph->components.push_back(componentOf("acute", Matrix::translation(5, 100)));
    bm::Caret caret;
    caret.value.value = 250;
    caret.name = "mid";
    glyph->carets.push_back(caret);
    glyph->bmData()->layerCreate("Hidden").visible = false;

    bmtest::GlyphRecorder pen;
    glyph->transferTo(pen);
    const std::vector<std::string> expected = {
        "beginGlyph a -1", "glyph", "unicode 97", "unicode 593", "glyphTag b=first", "glyphTag z=last",
        "component acute 5 100", "caret 250 0 mid",
        "beginLayer 0 0 Body 10 1", "beginShape  1 false", "pen", "body",
        "beginContour 0 4", "moveTo 0 0 s0", "lineTo 10 0 s0", "lineTo 10 10 s0", "lineTo 0 10 s0",
        "closeContour", "endContour false", "endShape", "endLayer",
        "beginLayer 0 0 Hidden 00 0", "endLayer",
        "endGlyph",
    };
    EXPECT_EQ(pen.calls, expected);

    bmtest::GlyphRecorder taker;
    taker.takeGlyph = true;
    glyph->transferTo(taker);
    EXPECT_EQ(taker.calls, (std::vector<std::string>{"beginGlyph a -1", "glyph", "endGlyph"}));
}

TEST(GlyphOutline, HorizontalExtentOfALayer)
{
    bm::Layer layer("Body");
    layer.shapes.push_back(boxShape(10, 0, 100, 100));
    layer.shapes.push_back(boxShape(300, 50, 20, 100));
    double left = 0;
    double right = 0;
    ASSERT_TRUE(layer.horizontalExtentAt(75, left, right));
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 320);
    EXPECT_FALSE(layer.horizontalExtentAt(200, left, right)) << "above the box";
    EXPECT_EQ(layer.findComponent("none"), layer.components.end());
}
