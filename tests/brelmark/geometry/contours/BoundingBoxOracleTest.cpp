#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Matrix.h"

#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bm::Rect exactBoxOf(const bmtest::OutlineGlyph &glyph)
{
    bm::Rect box;
    for (const bm::Contour &contour : glyph.contours)
        box.unite(contour.boundingBox(bm::Matrix(), true));
    return box;
}

} // namespace

// FreeType's exact box of every DejaVu Sans outline is the oracle for ours, computed from the
// same points streamed through the transfer protocol. FreeType rounds curve extremes to whole
// units, so the boxes agree within one unit.
TEST(BoundingBoxOracle, DejaVuSansMatchesFreeType)
{
    const std::string path = bmtest::dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    const auto glyphs = bmtest::loadOutlines(path);
    ASSERT_GT(glyphs.size(), 5000u);
    int compared = 0;
    for (const auto &glyph : glyphs) {
        if (glyph.contours.empty())
            continue;
        const bm::Rect ours = exactBoxOf(glyph);
        ASSERT_FALSE(ours.empty) << "glyph " << glyph.index;
        EXPECT_NEAR(ours.x1, glyph.exactBox.x1, 1.0) << "glyph " << glyph.index;
        EXPECT_NEAR(ours.y1, glyph.exactBox.y1, 1.0) << "glyph " << glyph.index;
        EXPECT_NEAR(ours.x2, glyph.exactBox.x2, 1.0) << "glyph " << glyph.index;
        EXPECT_NEAR(ours.y2, glyph.exactBox.y2, 1.0) << "glyph " << glyph.index;
        ++compared;
    }
    EXPECT_GT(compared, 4000);
}

// The plain box (handles included) always covers the exact one.
TEST(BoundingBoxOracle, PlainBoxCoversExactBox)
{
    const std::string path = bmtest::dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    for (const auto &glyph : bmtest::loadOutlines(path)) {
        for (const bm::Contour &contour : glyph.contours) {
            const bm::Rect exact = contour.boundingBox(bm::Matrix(), true);
            const bm::Rect plain = contour.boundingBox(bm::Matrix(), false);
            ASSERT_LE(plain.x1, exact.x1);
            ASSERT_LE(plain.y1, exact.y1);
            ASSERT_GE(plain.x2, exact.x2);
            ASSERT_GE(plain.y2, exact.y2);
        }
    }
}
