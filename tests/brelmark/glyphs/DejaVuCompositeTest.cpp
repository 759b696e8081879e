#include "FreeTypeGlyphs.h"
#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// FreeType rounds the points of scaled components to font units.
constexpr double kScaledComponentTolerance = 1.0;
// FreeType finds the extremes of curves in whole font units.
constexpr double kFreeTypeBoxTolerance = 0.5;

// Points that form a contour of their own: FreeType's box covers them, converted layers drop them.
bool hasLonePoints(const bmtest::OutlineGlyph &glyph)
{
    return std::any_of(glyph.contours.begin(), glyph.contours.end(),
                       [](const bm::Contour &c) { return c.nodes.size() < 2; });
}

bool scalesComponents(const bm::Glyph &glyph, const bmtest::ComponentFont &font)
{
    for (const bm::Component &c : glyph.components) {
        const bm::Matrix &m = c.matrix;
        if (m.m11 != 1 || m.m12 != 0 || m.m21 != 0 || m.m22 != 1)
            return true;
        if (const bm::Glyph *base = font.view().find(c.name); base && scalesComponents(*base, font))
            return true;
    }
    return false;
}

} // namespace

// Composite glyphs, nested up to four levels, decompose into FreeType's outline, and their
// boxes through components equal FreeType's exact boxes.
TEST(DejaVuComposites, DecomposeAndBoxMatchFreeType)
{
    const std::string path = bmtest::dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    const bmtest::ComponentFont font = bmtest::loadComponentFont(path);
    std::map<unsigned, const bmtest::OutlineGlyph *> expectedOf;
    const std::vector<bmtest::OutlineGlyph> reference = bmtest::loadOutlines(path);
    for (const bmtest::OutlineGlyph &glyph : reference)
        expectedOf[glyph.index] = &glyph;

    int deepestChecked = 0;
    for (std::size_t g = 0; g < font.glyphs.size(); ++g) {
        if (font.depth[g] == 0 || font.pointMatched[g] || !expectedOf.count(unsigned(g)))
            continue;
        const bm::Glyph &composite = *font.glyphs[g];
        // FreeType's outline, moved back to glyf coordinates.
        bmtest::OutlineGlyph expected = *expectedOf.at(unsigned(g));
        const bm::Matrix back = bm::Matrix::translation(-font.freeTypeShift[g], 0);
        for (bm::Contour &contour : expected.contours)
            contour.transform(back);
        expected.exactBox.x1 -= font.freeTypeShift[g];
        expected.exactBox.x2 -= font.freeTypeShift[g];
        const double tolerance = scalesComponents(composite, font) ? kScaledComponentTolerance : 1e-9;

        // Through the components; the library outlines only, at their exact extremes.
        const bm::Rect box = composite.boundingBox(font.view(), bm::Matrix(), true, true, false);
        if (!hasLonePoints(expected)) {
            const double near = tolerance + kFreeTypeBoxTolerance;
            EXPECT_EQ(box.isValid(), expected.exactBox.isValid()) << composite.name;
            EXPECT_NEAR(box.x1, expected.exactBox.x1, near) << composite.name;
            EXPECT_NEAR(box.y1, expected.exactBox.y1, near) << composite.name;
            EXPECT_NEAR(box.x2, expected.exactBox.x2, near) << composite.name;
            EXPECT_NEAR(box.y2, expected.exactBox.y2, near) << composite.name;
        }

        bm::Glyph copy(composite);
        ASSERT_TRUE(copy.decompose(font.view()));
        EXPECT_TRUE(copy.components.empty());
        bmtest::OutlineCollector got;
        copy.transferTo(got);
        std::vector<bmtest::OutlineContour> wanted;
        for (const bm::Contour &contour : expected.contours)
            if (contour.nodes.size() > 1)
                wanted.push_back(bmtest::withoutImpliedPoints(bmtest::outlineOf(contour), tolerance));
        ASSERT_EQ(got.contours.size(), wanted.size()) << composite.name;
        for (std::size_t c = 0; c < wanted.size(); ++c) {
            const bmtest::OutlineContour decomposed = bmtest::withoutImpliedPoints(got.contours[c], tolerance);
            EXPECT_TRUE(bmtest::sameCycle(decomposed, wanted[c], tolerance))
                << composite.name << " contour " << c << ":" << bmtest::describe(decomposed) << " instead of"
                << bmtest::describe(wanted[c]);
        }
        deepestChecked = std::max(deepestChecked, font.depth[g]);
    }
    EXPECT_GE(deepestChecked, 4);
}
