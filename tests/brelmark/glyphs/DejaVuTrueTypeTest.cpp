#include "brelmark/records/Layer.h"

#include "FreeTypeGlyphs.h"
#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<unsigned, const bmtest::OutlineGlyph *> byIndex(const std::vector<bmtest::OutlineGlyph> &glyphs)
{
    std::map<unsigned, const bmtest::OutlineGlyph *> map;
    for (const bmtest::OutlineGlyph &glyph : glyphs)
        map[glyph.index] = &glyph;
    return map;
}

} // namespace

// Every glyph's glyf points, as TrueType data, stream back as FreeType's outline: directly
// (same start points) and through a converted layer (the same cycles of points).
TEST(DejaVuTrueType, EveryGlyphStreamsFreeTypesPoints)
{
    const std::string path = bmtest::dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    const std::vector<bmtest::OutlineGlyph> reference = bmtest::loadOutlines(path);
    const auto expectedOf = byIndex(reference);
    const std::vector<bmtest::TrueTypeGlyph> glyphs = bmtest::loadTrueTypeGlyphs(path);
    ASSERT_EQ(glyphs.size(), reference.size());

    int offCurveStarts = 0;
    for (const bmtest::TrueTypeGlyph &glyph : glyphs) {
        const bmtest::OutlineGlyph &expected = *expectedOf.at(glyph.index);
        for (std::size_t c = 0, first = 0; c < glyph.data.endpoint.size(); first = glyph.data.endpoint[c++] + 1)
            offCurveStarts += glyph.data.points[first].onCurve() ? 0 : 1;

        // Straight from the data: the same points from the same start.
        bmtest::OutlineCollector direct;
        glyph.data.transferTo(direct, nullptr);
        ASSERT_EQ(direct.contours.size(), expected.contours.size()) << "glyph " << glyph.index;
        for (std::size_t c = 0; c < direct.contours.size(); ++c) {
            const bmtest::OutlineContour &got = direct.contours[c];
            const bmtest::OutlineContour wanted = bmtest::outlineOf(expected.contours[c]);
            EXPECT_TRUE(bmtest::sameCycle(got, wanted) && got.front().point == wanted.front().point)
                << "glyph " << glyph.index << " contour " << c << ":" << bmtest::describe(got) << " instead of"
                << bmtest::describe(wanted);
        }

        // Through a layer: the same cycles of points, implied on-curve points aside.
        bm::Layer layer("Body");
        glyph.data.fillLayer(layer, false, false);
        bmtest::OutlineCollector viaLayer;
        layer.transferTo(viaLayer);
        std::vector<bmtest::OutlineContour> wanted;
        for (const bm::Contour &contour : expected.contours)
            if (contour.nodes.size() > 1) // conversion drops one-point contours
                wanted.push_back(bmtest::withoutImpliedPoints(bmtest::outlineOf(contour)));
        ASSERT_EQ(viaLayer.contours.size(), wanted.size()) << "glyph " << glyph.index;
        for (std::size_t c = 0; c < wanted.size(); ++c) {
            const bmtest::OutlineContour got = bmtest::withoutImpliedPoints(viaLayer.contours[c]);
            EXPECT_TRUE(bmtest::sameCycle(got, wanted[c]))
                << "glyph " << glyph.index << " contour " << c << ":" << bmtest::describe(got) << " instead of"
                << bmtest::describe(wanted[c]);
        }
    }
    EXPECT_GT(offCurveStarts, 0) << "the font should hold contours that start off the curve";
}
