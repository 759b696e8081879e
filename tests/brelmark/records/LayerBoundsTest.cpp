#include "brelmark/records/Layer.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/GlyphsR.h"

#include "LayerFixtures.h"
#include "ShapeFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::Glyph;
using bm::Layer;
using bm::Matrix;
using bm::Point;
using bm::Ref;
using bmtest::expectRect;
using bmtest::layerOf;
using bmtest::rectContour;
using bmtest::shapeOf;

namespace {

bm::Component componentOf(const std::string &name, const Matrix &m)
{
    bm::Component c;
    c.name = name;
    c.matrix = m;
    return c;
}

// Glyphs whose "Body" layer is a 10-unit square at the origin.
class LayerBounds : public ::testing::Test {
protected:
    std::vector<Ref<Glyph>> owned;
    bm::GlyphVector glyphs;
    bm::GlyphsR set{glyphs};

    Layer &addGlyph(const std::string &name)
    {
        owned.push_back(Ref<Glyph>::adopt(new Glyph(name)));
        glyphs.push_back(owned.back().get());
        Layer &body = owned.back()->bmDataCreate()->bodyLayerStrict();
        body.shapes.push_back(shapeOf({rectContour(0, 0, 10, 10)}));
        return body;
    }
};

} // namespace

TEST_F(LayerBounds, LayerMatrixComesBeforeTheGivenOne)
{
    Layer layer = layerOf({shapeOf({rectContour(0, 0, 10, 10)})});
    layer.matrix = Matrix::translation(10, 0);
    // Moved to x 10..20, then doubled.
    expectRect(layer.boundingBox(set, Matrix::scaling(2, 2), false, false), 20, 0, 40, 20);
    EXPECT_TRUE(Layer().boundingBox(set, Matrix(), false, false).empty);
}

TEST_F(LayerBounds, ShapeFlagsAndExportMode)
{
    bm::Shape mark = shapeOf({rectContour(100, 0, 10, 10)});
    mark.nonSpacing = true;
    const bm::Contour tail = bmtest::openLine(Point(0, 0), Point(-50, 0));
    Layer layer = layerOf({bm::Shape(), shapeOf({rectContour(0, 0, 10, 10), tail}), mark});

    expectRect(layer.boundingBox(set, Matrix(), false, false), -50, 0, 110, 10);
    expectRect(layer.boundingBox(set, Matrix(), false, true), -50, 0, 10, 10);
    // Without a stroke, open contours do not count for export.
    expectRect(layer.boundingBox(set, Matrix(), true, true), 0, 0, 10, 10);
}

TEST_F(LayerBounds, ComponentsAddTheirGlyphsActiveLayers)
{
    addGlyph("a");
    Layer layer;
    for (int i = 0; i < 20; ++i)
        layer.components.push_back(componentOf("a", Matrix::translation(100 * i, 0)));
    layer.components.push_back(componentOf("missing", Matrix()));
    // Twenty squares from x 0 to 19 * 100 + 10.
    expectRect(layer.boundingBox(set, Matrix(), false, false), 0, 0, 1910, 10);

    Layer scaled;
    scaled.components.push_back(componentOf("a", Matrix::scaling(2, 2)));
    // The component's matrix comes first: doubled, then moved by 5.
    expectRect(scaled.boundingBox(set, Matrix::translation(5, 0), false, false), 5, 0, 25, 20);
}

TEST_F(LayerBounds, ComponentCyclesEndAfterTenLevels)
{
    Layer &loop = addGlyph("loop");
    loop.components.push_back(componentOf("loop", Matrix::translation(100, 0)));
    // The layer itself and ten nested levels, each 100 further right: 10 * 100 + 10.
    expectRect(loop.boundingBox(set, Matrix(), false, false), 0, 0, 1010, 10);
}
