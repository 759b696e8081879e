#include "brelmark/geometry/curves/Line.h"
#include "brelmark/geometry/contours/Polyline.h"
#include "brelmark/geometry/kernel/Kernel.h"
#include "brelmark/records/Shape.h"

#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

bool boxesMeet(const bm::Rect &a, const bm::Rect &b)
{
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bm::Rect polygonBox(const bm::Polyline &polygon)
{
    bm::Rect box;
    for (const bm::PointU &p : polygon)
        box.include(p.point());
    return box;
}

// Whether the flattened outlines of two contours cross or touch anywhere.
bool outlinesMeet(const bm::Polyline &a, const bm::Polyline &b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bm::Line edge(a[i].point(), a[(i + 1) % a.size()].point());
        for (std::size_t j = 0; j < b.size(); ++j) {
            bm::Point hit;
            if (edge.intersection(bm::Line(b[j].point(), b[(j + 1) % b.size()].point()), hit))
                return true;
        }
    }
    return false;
}

// No two contours of the glyph meet, so the non-zero filled area is the size of the summed
// signed areas (holes run against their outer contours).
bool contoursApart(const std::vector<bm::Contour> &contours)
{
    std::vector<bm::Polyline> polygons(contours.size());
    std::vector<bm::Rect> boxes;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        contours[i].polyline(polygons[i], 8);
        boxes.push_back(polygonBox(polygons[i]));
    }
    for (std::size_t i = 0; i < contours.size(); ++i)
        for (std::size_t j = i + 1; j < contours.size(); ++j)
            if (boxesMeet(boxes[i], boxes[j]) && outlinesMeet(polygons[i], polygons[j]))
                return false;
    return true;
}

std::string glyphList(const std::vector<unsigned> &glyphs)
{
    std::string text;
    for (std::size_t i = 0; i < glyphs.size() && i < 20; ++i)
        text += std::to_string(glyphs[i]) + " ";
    return text;
}

} // namespace

TEST(OverlapRemovalFont, EveryDejaVuSansGlyph)
{
    const std::string font = bmtest::dejaVuSans();
    if (font.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    const std::vector<bmtest::OutlineGlyph> glyphs = bmtest::loadOutlines(font);
    ASSERT_GT(glyphs.size(), 1000u);

    std::vector<unsigned> refused, errors, openResults, areaChanged;
    std::size_t compared = 0;
    for (const bmtest::OutlineGlyph &glyph : glyphs) {
        bm::Shape shape;
        for (const bm::Contour &c : glyph.contours)
            shape.addContour(c);
        const double filled = std::fabs(shape.area());
        const int result = shape.removeOverlap(false);
        if (result != 0 && !(result == -1 && shape.countNodes() < 2))
            refused.push_back(glyph.index);
        if (bm_error() != 0)
            errors.push_back(glyph.index);
        for (const bm::Contour &c : shape.contours)
            if (c.open) {
                openResults.push_back(glyph.index);
                break;
            }
        if (result == 0 && contoursApart(glyph.contours)) {
            ++compared;
            if (std::fabs(std::fabs(shape.area()) - filled) > 0.002 * filled + 1)
                areaChanged.push_back(glyph.index);
        }
    }
    EXPECT_TRUE(refused.empty()) << refused.size() << " glyphs refused or failed: " << glyphList(refused);
    EXPECT_TRUE(errors.empty()) << errors.size() << " glyphs left a kernel error: " << glyphList(errors);
    EXPECT_TRUE(openResults.empty()) << glyphList(openResults);
    EXPECT_GT(compared, glyphs.size() / 2);
    EXPECT_TRUE(areaChanged.empty()) << areaChanged.size() << " of " << compared
                                     << " overlap-free glyphs changed their area: " << glyphList(areaChanged);
}
