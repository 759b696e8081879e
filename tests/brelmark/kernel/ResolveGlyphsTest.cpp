#include "AreaReference.h"
#include "KernelTestPaths.h"

#include "TestFonts.h"
#include "FreeTypeOutlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

// The glyph joined with a copy of itself moved by (dx, dy) and turned by `angle` about (600, 700).
bm::PathPtr glyphWithCopy(const bmtest::OutlineGlyph &glyph, double dx, double dy, double angle)
{
    bm::PathPtr source = kerneltest::pathFromOutline(glyph.contours);
    bm::PathPtr copy(bm_path_clone(source.get()));
    const double c = std::cos(angle), s = std::sin(angle);
    const auto move = [&](bm_point &p) {
        const double x = p.x - 600, y = p.y - 700;
        p = {600 + c * x - s * y + dx, 700 + s * x + c * y + dy};
    };
    for (bm_contour *contour = copy->contours; contour; contour = contour->next) {
        contour->bounds = {bm_emptyBound, bm_emptyBound, -bm_emptyBound, -bm_emptyBound};
        for (bm_node *n = contour->first; n; n = n->next) {
            move(n->c1);
            move(n->c2);
            move(n->p);
            bm_box_addNode(&contour->bounds, n);
        }
    }
    bm_path_updateBounds(copy.get());
    return bm::PathPtr(bm_path_join(source.get(), copy.get()));
}

} // namespace

// Overlap resolution over every glyph of a real font: no crash, hang or error left behind, the
// outline keeps its filled area.
TEST(KernelResolveGlyphs, EveryDejaVuSansGlyph)
{
    const std::string font = bmtest::dejaVuSans();
    if (font.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    const auto glyphs = bmtest::loadOutlines(font);
    ASSERT_GT(glyphs.size(), 1000u);
    std::vector<bm::PathPtr> sources;
    for (const auto &glyph : glyphs)
        sources.push_back(kerneltest::pathFromOutline(glyph.contours));
    ASSERT_EQ(bm::pathTakeError(), 0);

    const auto start = std::chrono::steady_clock::now();
    std::vector<bm::PathPtr> results;
    for (const auto &source : sources) {
        results.emplace_back(bm_path_resolve(source.get(), 0));
        ASSERT_EQ(bm::pathTakeError(), 0) << "glyph " << results.size() - 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("seconds", std::to_string(seconds));

    int compared = 0, mismatched = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (!results[i])
            continue;
        const std::string shape = kerneltest::checkResolvedShape(results[i].get());
        EXPECT_TRUE(shape.empty()) << "glyph " << i << ": " << shape;
        if (!kerneltest::haveClipper())
            continue;
        const double expected = kerneltest::clipperFilledArea(sources[i].get(), true, 32);
        const double actual = -kerneltest::signedArea(results[i].get());
        if (expected < 100)
            continue; // specks, where flattening dominates
        ++compared;
        if (std::fabs(actual - expected) > 0.005 * expected) {
            ++mismatched;
            ADD_FAILURE() << "glyph " << glyphs[i].index << ": area " << actual << ", Clipper " << expected;
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_EQ(mismatched, 0);
    std::printf("resolved %zu glyphs in %.3f s\n", sources.size(), seconds);
}

// Copies a few thousandths away lie within the kernel's tolerances of the glyph: ends snap,
// edges run along each other and cross at shallow angles. Every 25th glyph, and those that once
// came back empty or too large, at the offsets that broke them.
TEST(KernelResolveGlyphs, NearlyCoincidentCopies)
{
    const std::string font = bmtest::dejaVuSans();
    if (font.empty() || !kerneltest::haveClipper())
        GTEST_SKIP() << "needs DejaVuSans.ttf and Clipper";
    const auto glyphs = bmtest::loadOutlines(font);
    const unsigned onceFailed[] = {1702, 3185, 3832, 3960, 4023, 4024, 4541, 5372};
    const struct {
        double dx, dy, angle;
    } moves[] = {{0, 0.002, 0}, {0.006, 0.006, 0}, {0.012, 0.012, 0}, {0.01, 0.003, 0}, {0, 0, 1e-4}};
    for (const auto &glyph : glyphs) {
        const bool listed = std::find(std::begin(onceFailed), std::end(onceFailed), glyph.index) != std::end(onceFailed);
        if (glyph.index % 25 != 0 && !listed)
            continue;
        for (const auto &m : moves) {
            bm::PathPtr both = glyphWithCopy(glyph, m.dx, m.dy, m.angle);
            if (!both)
                continue;
            bm::PathPtr result(bm_path_resolve(both.get(), 0));
            ASSERT_EQ(bm::pathTakeError(), 0) << "glyph " << glyph.index;
            const double expected = kerneltest::clipperFilledArea(both.get(), true, 32);
            const double actual = result ? -kerneltest::signedArea(result.get()) : 0;
            EXPECT_NEAR(actual, expected, 0.005 * expected + 1)
                << "glyph " << glyph.index << " moved " << m.dx << " " << m.dy << " turned " << m.angle;
            if (result) {
                EXPECT_EQ(kerneltest::checkResolvedShape(result.get()), "") << "glyph " << glyph.index;
            }
        }
    }
    bm::pathTakeError();
}

// Each glyph joined with a shifted copy of itself overlaps curve on curve nearly everywhere.
TEST(KernelResolveGlyphs, DejaVuSansGlyphsOverShiftedCopies)
{
    const std::string font = bmtest::dejaVuSans();
    if (font.empty() || !kerneltest::haveClipper())
        GTEST_SKIP() << "needs DejaVuSans.ttf and Clipper";
    const auto glyphs = bmtest::loadOutlines(font);
    int mismatched = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const auto &glyph : glyphs) {
        bm::PathPtr source = kerneltest::pathFromOutline(glyph.contours);
        bm::PathPtr shifted(bm_path_clone(source.get()));
        bm_path_translate(shifted.get(), 37, 23);
        bm::PathPtr both(bm_path_join(source.get(), shifted.get()));
        if (!both) {
            ASSERT_EQ(bm::pathTakeError(), 0);
            continue;
        }
        bm::PathPtr result(bm_path_resolve(both.get(), 0));
        ASSERT_EQ(bm::pathTakeError(), 0) << "glyph " << glyph.index;
        ASSERT_TRUE(result) << "glyph " << glyph.index;
        const std::string shape = kerneltest::checkResolvedShape(result.get());
        EXPECT_TRUE(shape.empty()) << "glyph " << glyph.index << ": " << shape;
        const double expected = kerneltest::clipperFilledArea(both.get(), true, 32);
        const double actual = -kerneltest::signedArea(result.get());
        if (expected >= 100 && std::fabs(actual - expected) > 0.005 * expected) {
            ++mismatched;
            ADD_FAILURE() << "glyph " << glyph.index << ": area " << actual << ", Clipper " << expected;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("resolved %zu doubled glyphs in %.3f s\n", glyphs.size(), seconds);
    EXPECT_EQ(mismatched, 0);
}
