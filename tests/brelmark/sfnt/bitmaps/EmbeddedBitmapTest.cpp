#include "../BitmapTableFixture.h"

#include "brelmark/font/StyleMetrics.h"
#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfnt/tables/bitmaps/Eblc.h"

#include <gtest/gtest.h>

namespace {

using bitmaptest::BitmapFont;
using bitmaptest::ByteBuilder;
using bitmaptest::Bytes;

struct ColourPair {
    ot::tEbdt &data;
    ot::tEblc &locations;
};

ColourPair addColourPair(BitmapFont &font)
{
    auto &data = dynamic_cast<ot::tEbdt &>(*font.file.createAndAddTable(bitmaptest::tagOf("CBDT")));
    auto &locations = dynamic_cast<ot::tEblc &>(*font.file.createAndAddTable(bitmaptest::tagOf("CBLC")));
    return {data, locations};
}

ot::BitmapStrike strikeOf(int ppem, int bitDepth, const std::vector<int> &glyphIds)
{
    ot::BitmapStrike strike;
    strike.ppem = ppem;
    strike.bitDepth = bitDepth;
    for (int id : glyphIds) {
        strike.glyphs.emplace_back();
        strike.glyphs.back().glyphId = static_cast<std::uint16_t>(id);
        strike.glyphs.back().picture = bitmaptest::rgbaPicture(2, 2);
    }
    return strike;
}

bm::Metrics metricsAt1000()
{
    bm::Metrics metrics;
    metrics.upm = 1000;
    metrics.ascender = 800;
    metrics.descender = -200;
    return metrics;
}

TEST(EmbeddedBitmap, RunsOfGlyphIdsBecomeIndexSubtables)
{
    BitmapFont font(10);
    ColourPair pair = addColourPair(font);
    pair.data.strikes = {strikeOf(20, 32, {9, 4, 3, 5})};
    pair.locations.prepare();
    ASSERT_EQ(pair.locations.sizes.size(), 1u);
    const ot::BitmapSize &size = pair.locations.sizes.front();
    ASSERT_EQ(size.subTables.size(), 2u);
    EXPECT_EQ(size.subTables[0].firstGlyph, 3);
    EXPECT_EQ(size.subTables[0].lastGlyph, 5);
    EXPECT_EQ(size.subTables[1].firstGlyph, 9);
    // Array of 2 x 8; the first subtable 16 + 4 x 2 = 24 bytes long.
    EXPECT_EQ(size.subTables[0].additionalOffset, 16u);
    EXPECT_EQ(size.subTables[1].additionalOffset, 40u);
    EXPECT_EQ(size.indexTablesSize, 56u); // 8 + 24 + 8 + 16
    EXPECT_EQ(size.indexSubTableArrayOffset, 8u + 48);
    EXPECT_EQ(size.subTables[0].imageDataOffset, 4u);
    EXPECT_EQ(size.startGlyphIndex, 3);
    EXPECT_EQ(size.endGlyphIndex, 9);
    // Format 17: 5 bytes of small metrics and a 4-byte length before each PNG.
    const std::uint32_t firstSize = size.subTables[0].offsets[1];
    EXPECT_EQ(firstSize, 9u + pair.data.strikes[0].glyphs[0].data.size());
    EXPECT_EQ(size.subTables[1].imageDataOffset, 4u + size.subTables[0].offsets.back());
}

TEST(EmbeddedBitmap, OneSizeRecordPerPixelsPerEmFromTheSmallerDepth)
{
    BitmapFont font(2);
    ColourPair pair = addColourPair(font);
    pair.data.strikes = {strikeOf(30, 32, {0}), strikeOf(20, 8, {1}), strikeOf(20, 32, {0}), strikeOf(0, 32, {0})};
    pair.locations.prepare();
    ASSERT_EQ(pair.locations.sizes.size(), 2u);
    EXPECT_EQ(pair.locations.sizes[0].ppemX, 20);
    EXPECT_EQ(pair.locations.sizes[0].bitDepth, 8);
    EXPECT_EQ(pair.locations.sizes[0].startGlyphIndex, 1);
    EXPECT_EQ(pair.locations.sizes[1].ppemX, 30);
    // Both arrays follow the two records: 8 + 2 x 48, then 8 + 16 further on.
    EXPECT_EQ(pair.locations.sizes[0].indexSubTableArrayOffset, 104u);
    EXPECT_EQ(pair.locations.sizes[1].indexSubTableArrayOffset, 104u + 24);
}

TEST(EmbeddedBitmap, StrikesComeFromPpmLayers)
{
    BitmapFont font(2);
    const bm::Bitmap wide = bitmaptest::rgbaPicture(300, 1);
    for (const char *name : {"ppm.40", "ppm.20", "ppm.0", "ppm.x", "bw", "Body"})
        font.addPicture(1, name, wide, bm::Matrix(1, 0, 0, -1, -5000, 100));
    font.glyph(1).defaultWidth = 612;
    ColourPair pair = addColourPair(font);
    pair.data.buildStrikes(metricsAt1000());
    ASSERT_EQ(pair.data.strikes.size(), 2u);
    const ot::BitmapStrike &strike = pair.data.strikes[0];
    EXPECT_EQ(strike.ppem, 40);
    EXPECT_EQ(strike.bitDepth, 32);
    EXPECT_EQ(strike.imageFormat, 17);
    EXPECT_EQ(strike.hori.ascender, 32);  // 800 x 40 / 1000
    EXPECT_EQ(strike.hori.descender, 8);  // -(-200 x 0.04)
    EXPECT_EQ(strike.hori.caretSlopeNumerator, 0);
    EXPECT_EQ(strike.hori.caretSlopeDenominator, 0);
    const ot::BitmapGlyph &glyph = strike.glyphs.at(0);
    EXPECT_EQ(glyph.glyphId, 1);
    EXPECT_EQ(glyph.advance, 24); // 612 x 0.04 = 24.48
    EXPECT_EQ(glyph.metrics.width, 255);
    EXPECT_EQ(glyph.metrics.height, 1);
    EXPECT_EQ(glyph.metrics.horiBearingX, -128); // -5000 x 0.04 = -200
    EXPECT_EQ(glyph.metrics.horiBearingY, 4);    // 100 x 0.04
}

TEST(EmbeddedBitmap, LineMetricsClampAndSlope)
{
    bm::Metrics metrics = metricsAt1000();
    metrics.ascender = 5000;
    metrics.italicAngle = -12;
    metrics.caretOffset = 2.5;
    const ot::SbitLineMetrics line = ot::lineMetricsForPpem(metrics, 100);
    EXPECT_EQ(line.ascender, 127);              // 500 clamped
    EXPECT_EQ(line.caretSlopeNumerator, -26);   // sin -12 x 128 = -26.6, truncated
    EXPECT_EQ(line.caretSlopeDenominator, 125); // cos 12 x 128 = 125.2
    EXPECT_EQ(line.caretOffset, 3);
}

TEST(EmbeddedBitmap, ColourPairWritesAndReadsBack)
{
    BitmapFont font(4);
    const bm::Bitmap a = bitmaptest::rgbaPicture(3, 2);
    const bm::Bitmap b = bitmaptest::rgbaPicture(2, 4);
    font.addPicture(1, "ppm.20", a, bm::Matrix(1, 0, 0, -1, 50, 100));
    font.addPicture(3, "ppm.20", b, bm::Matrix());
    font.addPicture(3, "ppm.40", a, bm::Matrix());
    ColourPair pair = addColourPair(font);
    pair.data.buildStrikes(metricsAt1000());
    pair.locations.prepare();
    pair.data.prepare();
    const Bytes locations = bitmaptest::written(pair.locations);
    const Bytes data = bitmaptest::written(pair.data);
    EXPECT_EQ(bitmaptest::u32At(data, 0), 0x00030000u);
    EXPECT_EQ(bitmaptest::u32At(locations, 0), 0x00030000u);

    BitmapFont back(4, ByteBuilder().append(locations).append(data).bytes);
    back.listTable("CBLC", 0, static_cast<std::uint32_t>(locations.size()));
    back.listTable("CBDT", static_cast<std::uint32_t>(locations.size()), static_cast<std::uint32_t>(data.size()));
    auto &read = dynamic_cast<ot::tEbdt &>(*back.file.table(bitmaptest::tagOf("CBDT"), true));
    ASSERT_EQ(read.strikes.size(), 2u);
    const ot::BitmapStrike &small = read.strikes[0];
    EXPECT_EQ(small.ppem, 20);
    EXPECT_EQ(small.ascender, 16);
    ASSERT_EQ(small.glyphs.size(), 2u); // glyphs 1 and 3, in two index subtables
    EXPECT_EQ(small.glyphs[0].glyphId, 1);
    EXPECT_TRUE(bitmaptest::samePixels(small.glyphs[0].picture, a));
    EXPECT_EQ(small.glyphs[0].metrics.horiBearingX, 1); // 50 x 0.02
    EXPECT_EQ(small.glyphs[0].metrics.horiBearingY, 2);
    EXPECT_EQ(small.glyphs[1].glyphId, 3);
    EXPECT_TRUE(bitmaptest::samePixels(small.glyphs[1].picture, b));
    EXPECT_TRUE(bitmaptest::samePixels(read.strikes[1].glyphs.at(0).picture, a));
}

// An EBLC with one size record over one index subtable for glyph 7, and its EBDT.
struct MonoTables {
    Bytes locations;
    Bytes data;
};

MonoTables monoTables(int indexFormat, int imageFormat, const Bytes &image, int bitDepth = 1)
{
    ByteBuilder eblc;
    eblc.u32(0x00020000).u32(1);
    eblc.u32(56).u32(8 + 16).u32(1).u32(0); // array at 8 + 48, one subtable
    for (int i = 0; i < 24; ++i)
        eblc.u8(0); // line metrics
    eblc.u16(7).u16(7).u8(12).u8(12).u8(static_cast<std::uint32_t>(bitDepth)).u8(1);
    eblc.u16(7).u16(7).u32(8); // subtable right after the array
    eblc.u16(static_cast<std::uint32_t>(indexFormat)).u16(static_cast<std::uint32_t>(imageFormat)).u32(4);
    const auto size = static_cast<std::uint32_t>(image.size());
    if (indexFormat == 1)
        eblc.u32(0).u32(size);
    else if (indexFormat == 3)
        eblc.u16(0).u16(size);
    else if (indexFormat == 2) // the metrics live here: height 2, width 3, advance 4
        eblc.u32(size).append({2, 3, 0, 2, 4, 0, 0, 0});
    else if (indexFormat == 4) // one glyph and the closing offset
        eblc.u32(1).u16(7).u16(0).u16(0).u16(size);
    return {eblc.bytes, ByteBuilder().u32(0x00020000).append(image).bytes};
}

const ot::BitmapStrike &readMono(BitmapFont &font, const MonoTables &tables)
{
    font.listTable("EBLC", 0, static_cast<std::uint32_t>(tables.locations.size()));
    font.listTable("EBDT", static_cast<std::uint32_t>(tables.locations.size()),
                   static_cast<std::uint32_t>(tables.data.size()));
    font.file.loadTable(*font.file.table(bitmaptest::tagOf("EBDT"), false));
    return dynamic_cast<ot::tEbdt &>(*font.file.table(bitmaptest::tagOf("EBDT"), false)).strikes.at(0);
}

TEST(EmbeddedBitmap, MonochromeImagesDecodeByteAndBitAligned)
{
    // A 3 x 2 picture with rows 101 and 011. Small metrics: height 2, width 3, bearings, advance 4.
    const Bytes metrics{2, 3, 0, 2, 4};
    struct Case {
        int indexFormat;
        int imageFormat;
        Bytes image;
    };
    const std::vector<Case> cases = {
        {1, 1, ByteBuilder().append(metrics).u8(0xA0).u8(0x60).bytes}, // one byte per row
        {3, 2, ByteBuilder().append(metrics).u8(0xAC).bytes},          // 101 011 packed: 1010 11xx
        {2, 5, {0xAC}},                                                // metrics in the index subtable
    };
    for (const Case &c : cases) {
        const MonoTables tables = monoTables(c.indexFormat, c.imageFormat, c.image);
        BitmapFont font(8, ByteBuilder().append(tables.locations).append(tables.data).bytes);
        const ot::BitmapStrike &strike = readMono(font, tables);
        EXPECT_EQ(strike.ppem, 12);
        ASSERT_EQ(strike.glyphs.size(), 1u);
        const ot::BitmapGlyph &glyph = strike.glyphs[0];
        EXPECT_EQ(glyph.glyphId, 7);
        EXPECT_EQ(glyph.advance, 4);
        ASSERT_EQ(glyph.picture.bitsPerPixel, 1u) << c.imageFormat;
        EXPECT_EQ(glyph.picture.data[0], 0xA0) << c.imageFormat;
        EXPECT_EQ(glyph.picture.data[glyph.picture.bytesPerRow], 0x60) << c.imageFormat;
    }
}

TEST(EmbeddedBitmap, GreyImagesKeepTheirDepth)
{
    // 4 bits per pixel, byte-aligned: a 3 x 1 row of 0x1, 0x2, 0x3 takes 2 bytes (12 bits).
    const MonoTables tables = monoTables(1, 1, {1, 3, 0, 1, 3, 0x12, 0x30}, 4);
    BitmapFont font(8, ByteBuilder().append(tables.locations).append(tables.data).bytes);
    const ot::BitmapGlyph &glyph = readMono(font, tables).glyphs.at(0);
    EXPECT_EQ(glyph.picture.bitsPerPixel, 4u);
    EXPECT_EQ(glyph.picture.bytesPerRow, 2u);
    EXPECT_EQ(glyph.picture.data[0], 0x12);
    EXPECT_EQ(glyph.picture.data[1], 0x30);
}

TEST(EmbeddedBitmap, RangesOutsideTheTablesAreRefused)
{
    const Bytes image{2, 3, 0, 2, 4, 0xA0, 0x60};
    MonoTables imagePastEnd = monoTables(1, 1, image);
    imagePastEnd.locations[56 + 8 + 7] = 0xF0; // image data offset
    MonoTables shortImage = monoTables(1, 1, image);
    shortImage.data.pop_back(); // the last row is missing
    MonoTables manySizes = monoTables(1, 1, image);
    manySizes.locations[4] = 0x7F; // size record count
    MonoTables subtablePastEnd = monoTables(1, 1, image);
    subtablePastEnd.locations[56 + 4] = 0x7F; // additional offset
    MonoTables arrayPastEnd = monoTables(1, 1, image);
    arrayPastEnd.locations[8] = 0x7F; // index subtable array offset
    MonoTables manyGlyphs = monoTables(4, 1, image);
    manyGlyphs.locations[56 + 8 + 8] = 0x7F; // format 4 glyph count
    for (const MonoTables &tables : {imagePastEnd, shortImage, manySizes, subtablePastEnd, arrayPastEnd, manyGlyphs}) {
        BitmapFont font(8, ByteBuilder().append(tables.locations).append(tables.data).bytes);
        EXPECT_EQ(bitmaptest::thrownCode([&] { readMono(font, tables); }), ot::kReadError);
    }
}

TEST(EmbeddedBitmap, DataTableNeedsItsPartner)
{
    BitmapFont font(1, ByteBuilder().u32(0x00030000).bytes);
    EXPECT_EQ(bitmaptest::thrownCode([&] { font.readTable<ot::tEbdt>("CBDT"); }), ot::kBitmapPartnerMissing);
    auto &data = dynamic_cast<ot::tEbdt &>(*font.file.table(bitmaptest::tagOf("CBDT"), false));
    EXPECT_EQ(bitmaptest::thrownCode([&] { bitmaptest::written(data); }), ot::kBitmapPartnerMissing);
}

} // namespace
