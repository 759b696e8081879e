#include "../BitmapTableFixture.h"

#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"
#include "brelmark/sfnt/tables/bitmaps/Sbix.h"

#include <gtest/gtest.h>

namespace {

using bitmaptest::BitmapFont;
using bitmaptest::ByteBuilder;
using bitmaptest::Bytes;

Bytes pngOf(const bm::Bitmap &picture)
{
    Bytes png;
    EXPECT_TRUE(ot::writeEmbeddedPng(picture, png));
    return png;
}

ot::tSbix &preparedSbix(BitmapFont &font)
{
    auto &sbix = dynamic_cast<ot::tSbix &>(*font.file.createAndAddTable(bitmaptest::tagOf("sbix")));
    sbix.prepare();
    return sbix;
}

// One glyph record: origin x, origin y, type, data.
Bytes sbixGlyph(int x, int y, const char *type, const Bytes &data)
{
    return ByteBuilder().u16(static_cast<std::uint32_t>(x)).u16(static_cast<std::uint32_t>(y)).text(type).append(data).bytes;
}

// An sbix table with one strike per entry; each strike holds the given glyph records.
Bytes sbixTable(const std::vector<std::pair<int, std::vector<Bytes>>> &strikes)
{
    std::vector<Bytes> bodies;
    for (const auto &strike : strikes) {
        ByteBuilder body;
        body.u16(static_cast<std::uint32_t>(strike.first)).u16(72);
        std::uint32_t at = 4 + 4 * static_cast<std::uint32_t>(strike.second.size() + 1);
        for (const Bytes &g : strike.second) {
            body.u32(at);
            at += static_cast<std::uint32_t>(g.size());
        }
        body.u32(at);
        for (const Bytes &g : strike.second)
            body.append(g);
        bodies.push_back(body.bytes);
    }
    ByteBuilder table;
    table.u16(1).u16(1).u32(static_cast<std::uint32_t>(strikes.size()));
    std::uint32_t at = 8 + 4 * static_cast<std::uint32_t>(strikes.size());
    for (const Bytes &b : bodies) {
        table.u32(at);
        at += static_cast<std::uint32_t>(b.size());
    }
    for (const Bytes &b : bodies)
        table.append(b);
    return table.bytes;
}

TEST(EmbeddedPng, RoundTripsPixelsAndRefusesJunk)
{
    const bm::Bitmap picture = bitmaptest::rgbaPicture(5, 3);
    const Bytes png = pngOf(picture);
    bm::Bitmap back;
    ASSERT_TRUE(ot::readEmbeddedPng(png.data(), png.size(), back));
    EXPECT_TRUE(bitmaptest::samePixels(picture, back));
    EXPECT_FALSE(ot::readEmbeddedPng(png.data(), png.size() / 2, back));
    EXPECT_TRUE(back.isEmpty());
    const Bytes junk(40, 0x89);
    EXPECT_FALSE(ot::readEmbeddedPng(junk.data(), junk.size(), back));
}

TEST(SbixTable, ChoosesTheMostCommonSizeSmallerOnTies)
{
    struct Case {
        std::vector<double> scales; // x scale of each glyph's picture, at 1000 units per em
        int chosen;
    };
    // 1000 / 15.625 = 64, 1000 / 7.8125 = 128, 1000 / 25 = 40, 1000 / 12.5 = 80.
    const std::vector<Case> cases = {{{15.625, 15.625, 7.8125}, 64}, {{12.5, 25, 12.5, 25}, 40}};
    for (const Case &c : cases) {
        BitmapFont font(c.scales.size());
        for (std::size_t i = 0; i < c.scales.size(); ++i)
            font.addPicture(i, "Body", bitmaptest::rgbaPicture(2, 2), bm::Matrix(c.scales[i], 0, 0, -c.scales[i], 0, 0));
        EXPECT_EQ(preparedSbix(font).chosenPpem, c.chosen);
    }
}

TEST(SbixTable, WritesOneStrikeAndOtherSizesGetNoData)
{
    BitmapFont font(3);
    for (std::size_t i = 0; i < 3; ++i) {
        const double scale = i == 2 ? 7.8125 : 15.625;
        font.addPicture(i, "Body", bitmaptest::rgbaPicture(3, 2), bm::Matrix(scale, 0, 0, -scale, 0, 0));
    }
    const Bytes bytes = bitmaptest::written(preparedSbix(font));
    // version 1, flags 1, 1 strike at 12; strike: ppem 64, 72 dpi, offsets of 4 records.
    EXPECT_EQ(bitmaptest::u32At(bytes, 4), 1u);
    EXPECT_EQ(bitmaptest::u32At(bytes, 8), 12u);
    EXPECT_EQ(bitmaptest::u16At(bytes, 12), 64);
    EXPECT_EQ(bitmaptest::u16At(bytes, 14), 72);
    const std::uint32_t first = bitmaptest::u32At(bytes, 16);
    EXPECT_EQ(first, 4u + 16);
    EXPECT_EQ(bitmaptest::u32At(bytes, 16 + 12), bitmaptest::u32At(bytes, 16 + 8)); // the 128 picture: no data
    EXPECT_EQ(bitmaptest::u32At(bytes, 12 + first), 0u); // origin offsets 0 and 0
    EXPECT_EQ(std::string(bytes.begin() + 12 + first + 4, bytes.begin() + 12 + first + 8), "png ");
}

TEST(SbixTable, WithoutPicturesWritesEightBytes)
{
    BitmapFont font(2);
    EXPECT_EQ(bitmaptest::written(preparedSbix(font)), (Bytes{0, 1, 0, 1, 0, 0, 0, 0}));
}

TEST(SbixTable, WrittenPictureReadsBackIntoBody)
{
    const bm::Bitmap picture = bitmaptest::rgbaPicture(4, 3);
    BitmapFont font(2);
    font.addPicture(1, "Body", picture, bm::Matrix(20, 0, 0, -20, 0, 60)); // 1000 / 20 = 50 ppem
    const Bytes bytes = bitmaptest::written(preparedSbix(font));

    BitmapFont back(2, bytes);
    back.readTable<ot::tSbix>("sbix");
    EXPECT_EQ(back.glyph(0).bmData(), nullptr);
    const bm::Layer *body = back.glyph(1).bmData()->findLayer("Body", true);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->shapes.size(), 1u);
    const bm::Shape &shape = body->shapes.front();
    EXPECT_TRUE(bitmaptest::samePixels(shape.picture, picture));
    // H = 1000 / 50 = 20; y = height 3 x 20 + origin 0.
    EXPECT_EQ(shape.matrix.m11, 20);
    EXPECT_EQ(shape.matrix.m22, -20);
    EXPECT_EQ(shape.matrix.dx, 0);
    EXPECT_EQ(shape.matrix.dy, 60);
}

TEST(SbixTable, UprightPicturesAreFlippedForTheFile)
{
    const bm::Bitmap picture = bitmaptest::rgbaPicture(2, 2);
    BitmapFont font(1);
    font.addPicture(0, "Body", picture, bm::Matrix(20, 0, 0, 20, 0, 0));
    BitmapFont back(1, bitmaptest::written(preparedSbix(font)));
    back.readTable<ot::tSbix>("sbix");
    const bm::Bitmap &read = back.glyph(0).bmData()->layers.front().shapes.front().picture;
    EXPECT_EQ(read.pixel(0, 0).g, picture.pixel(0, 1).g);
    EXPECT_EQ(read.pixel(0, 1).g, picture.pixel(0, 0).g);
}

TEST(SbixTable, DupeTakesThePictureButKeepsItsOrigin)
{
    const Bytes png = pngOf(bitmaptest::rgbaPicture(2, 5));
    BitmapFont font(2, sbixTable({{100, {sbixGlyph(1, 2, "png ", png), sbixGlyph(3, -4, "dupe", {0, 0})}}}));
    font.glyph(1).ttDataCreate()->xMin = 7;
    font.glyph(1).ttDataCreate()->yMin = -3;
    font.readTable<ot::tSbix>("sbix");
    const bm::Shape &dupe = font.glyph(1).bmData()->layers.front().shapes.front();
    EXPECT_EQ(dupe.picture.height, 5u);
    // H = 1000 / 100 = 10: x = 3 x 10 + xMin 7 = 37; y = -4 x 10 + yMin -3 + 5 x 10 = 7.
    EXPECT_EQ(dupe.matrix.dx, 37);
    EXPECT_EQ(dupe.matrix.dy, 7);
    const bm::Shape &original = font.glyph(0).bmData()->layers.front().shapes.front();
    EXPECT_EQ(original.matrix.dx, 10);      // 1 x 10
    EXPECT_EQ(original.matrix.dy, 20 + 50); // 2 x 10 + 5 x 10
}

TEST(SbixTable, TwoStrikesMakeHiddenLayersWithTheLargestActive)
{
    const Bytes png = pngOf(bitmaptest::rgbaPicture(1, 1));
    BitmapFont font(1, sbixTable({{40, {sbixGlyph(0, 0, "png ", png)}}, {20, {sbixGlyph(0, 0, "png ", png)}}}));
    font.readTable<ot::tSbix>("sbix");
    const bm::BrelmarkData &data = *font.glyph(0).bmData();
    for (const char *name : {"ppm.20", "ppm.40"}) {
        const bm::Layer *layer = data.findLayer(name, true);
        ASSERT_NE(layer, nullptr) << name;
        EXPECT_FALSE(layer->visible);
        EXPECT_EQ(layer->active, std::string(name) == "ppm.40");
    }
}

TEST(SbixTable, RangesOutsideTheTableAreRefused)
{
    const Bytes png = pngOf(bitmaptest::rgbaPicture(1, 1));
    Bytes strikePastEnd = sbixTable({{40, {sbixGlyph(0, 0, "png ", png)}}});
    strikePastEnd[9] = 0xF0; // strike offset
    Bytes glyphPastEnd = sbixTable({{40, {sbixGlyph(0, 0, "png ", png)}}});
    glyphPastEnd[12 + 4 + 4 + 3] += 1; // end offset of glyph 0: one byte past the table
    Bytes badVersion = sbixTable({});
    badVersion[1] = 2;
    const std::vector<std::pair<Bytes, int>> cases = {
        {strikePastEnd, ot::kReadError}, {glyphPastEnd, ot::kReadError}, {badVersion, 8}};
    for (const auto &c : cases) {
        BitmapFont font(1, c.first);
        EXPECT_EQ(bitmaptest::thrownCode([&] { font.readTable<ot::tSbix>("sbix"); }), c.second);
    }
}

} // namespace
