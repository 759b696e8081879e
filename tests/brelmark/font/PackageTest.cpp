#include "brelmark/font/Package.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using bm::Font;
using bm::Glyph;
using bm::Style;

namespace {

bm::Ref<Font> fontWithNames(const std::vector<std::string> &names)
{
    auto font = bm::makeRef<Font>();
    for (const std::string &name : names)
        font->glyphs.push_back(new Glyph(name));
    return font;
}

} // namespace

TEST(Package, SerialsComeFromTheGlyphCounter)
{
    const bmPackage first(nullptr, nullptr);
    const bmPackage second(nullptr, nullptr);
    EXPECT_EQ(second.serial, first.serial + 1);
    const Glyph between;
    const bmPackage third(nullptr, nullptr);
    EXPECT_EQ(between.id, second.serial + 1);
    EXPECT_EQ(third.serial, second.serial + 2);

    bmPackage renewed(nullptr, nullptr);
    const std::int32_t old = renewed.serial;
    renewed.renumber();
    EXPECT_GT(renewed.serial, old);
}

TEST(Package, HoldsOneReferenceOnEachRecord)
{
    auto font = bm::makeRef<Font>();
    auto style = bm::makeRef<Style>();
    {
        bmPackage fontOnly(nullptr, font.get());
        EXPECT_EQ(font->refCount(), 2);
        // Without a style the font's feature code is not pointed anywhere.
        EXPECT_EQ(font->features.style(), nullptr);
        fontOnly.release();
        EXPECT_EQ(font->refCount(), 1);
        EXPECT_EQ(fontOnly.font, nullptr);
    }
    bmPackage both(style.get(), font.get());
    EXPECT_EQ(style->refCount(), 2);
    EXPECT_EQ(font->features.style(), style.get());
    // A plain record: going out of scope releases nothing; the owner calls release.
    {
        const bmPackage copy = both;
        EXPECT_EQ(copy.font, font.get());
    }
    EXPECT_EQ(font->refCount(), 2);
    both.release();
    both.release(); // a second call finds nothing to release
    EXPECT_EQ(style->refCount(), 1);
    EXPECT_EQ(font->refCount(), 1);
}

TEST(Package, SortGlyphsWithACallersComparison)
{
    auto font = fontWithNames({"ccc", "a", "bb", "dd"});
    bmPackage package(nullptr, font.get());

    // Longer names first when the argument is 1, shorter first otherwise; ties keep list order.
    const auto byLength = [](bmPackage *p, Glyph *a, Glyph *b, std::int32_t argument) {
        EXPECT_NE(p->font, nullptr);
        return argument == 1 ? a->name.size() > b->name.size() : a->name.size() < b->name.size();
    };
    bmPackage::sortGlyphs(&package, 1, byLength);
    EXPECT_EQ(font->sortOrder, (std::vector<std::int32_t>{0, 2, 3, 1}));
    EXPECT_EQ(font->sortPosition, (std::vector<std::int32_t>{0, 3, 1, 2}));
    bmPackage::sortGlyphs(&package, 0, byLength);
    EXPECT_EQ(font->sortOrder, (std::vector<std::int32_t>{1, 2, 3, 0}));

    // Without a comparison the lists stay as they were.
    bmPackage::sortGlyphs(&package, 0, nullptr);
    EXPECT_EQ(font->sortOrder, (std::vector<std::int32_t>{1, 2, 3, 0}));

    // A comparison that never answers true still gives a permutation and its inverse.
    bmPackage::sortGlyphs(&package, 0, [](bmPackage *, Glyph *, Glyph *, std::int32_t) { return false; });
    std::vector<std::int32_t> sorted = font->sortOrder;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 1, 2, 3}));
    for (std::size_t k = 0; k < font->sortOrder.size(); ++k)
        EXPECT_EQ(font->sortPosition[std::size_t(font->sortOrder[k])], std::int32_t(k));
    package.release();
}

TEST(Package, SortGlyphsOfAnEmptyFontEmptiesTheLists)
{
    auto font = bm::makeRef<Font>();
    font->sortOrder = {3};
    font->sortPosition = {3};
    bmPackage package(nullptr, font.get());
    bmPackage::sortGlyphs(&package, 0, [](bmPackage *, Glyph *, Glyph *, std::int32_t) { return true; });
    EXPECT_TRUE(font->sortOrder.empty());
    EXPECT_TRUE(font->sortPosition.empty());
    package.release();
}
