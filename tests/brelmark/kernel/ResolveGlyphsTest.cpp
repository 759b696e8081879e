#include "AreaReference.h"
#include "KernelTestPaths.h"

#include "TestFonts.h"
#include "FreeTypeOutlines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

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
