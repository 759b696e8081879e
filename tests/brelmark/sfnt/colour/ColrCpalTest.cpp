#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/tables/colour/Colr.h"
#include "brelmark/sfnt/tables/colour/Cpal.h"

#include "../MetricsTestFont.h"
#include "../SfntFileBytes.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_COLOR_H

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using metricstest::Bytes;
using metricstest::MemoryFont;
using metricstest::tagOf;
using metricstest::thrownCode;
using metricstest::writtenBytes;
using sfnttest::putU16;

constexpr ot::Rgba kRed{255, 0, 0, 255};
constexpr ot::Rgba kBlue{0, 0, 255, 255};
constexpr ot::Rgba kPaleBlue{0, 0, 255, 128};

bm::Glyph *baseGlyph(std::int64_t firstLayer, std::int64_t count)
{
    auto *glyph = new bm::Glyph("base");
    glyph->values = {{"color_index", firstLayer}, {"color_count", count}};
    return glyph;
}

bm::Glyph *layerGlyph(const ot::Rgba &c)
{
    auto *glyph = new bm::Glyph("layer");
    glyph->values = {{"color_r", c.red}, {"color_g", c.green}, {"color_b", c.blue}, {"color_a", c.alpha}};
    return glyph;
}

// Glyph 1 is drawn by layers 3 (red) and 4 (blue), glyph 2 by layers 4 (blue) and 5 (blue
// at half alpha); glyph 0 carries no colour.
std::vector<bm::Glyph *> twoColourGlyphs()
{
    return {new bm::Glyph(".notdef"), baseGlyph(3, 2), baseGlyph(4, 2),
            layerGlyph(kRed),         layerGlyph(kBlue), layerGlyph(kPaleBlue)};
}

std::string textOf(const Bytes &bytes) { return std::string(bytes.begin(), bytes.end()); }

using LayerTuple = std::tuple<int, int, int, int, int>; // glyph, red, green, blue, alpha

std::map<int, std::vector<LayerTuple>> layersOf(const ot::tColr &colr)
{
    std::map<int, std::vector<LayerTuple>> result;
    for (const ot::ColrBaseGlyph &base : colr.baseGlyphs)
        for (const ot::ColrLayer &l : base.layers)
            result[base.glyphID].emplace_back(l.glyphID, l.color.red, l.color.green, l.color.blue, l.color.alpha);
    return result;
}


// The layers FreeType finds for a glyph, each with the colour of the first palette.
std::vector<LayerTuple> freeTypeLayers(const std::string &file, FT_UInt glyph)
{
    std::vector<LayerTuple> layers;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return layers;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte *>(file.data()),
                           static_cast<FT_Long>(file.size()), 0, &face) == 0) {
        FT_Color *palette = nullptr;
        FT_Palette_Select(face, 0, &palette);
        FT_LayerIterator iterator{};
        FT_UInt layerGlyph = 0, colorIndex = 0;
        while (palette && FT_Get_Color_Glyph_Layer(face, glyph, &layerGlyph, &colorIndex, &iterator)) {
            const FT_Color &c = palette[colorIndex];
            layers.emplace_back(layerGlyph, c.red, c.green, c.blue, c.alpha);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return layers;
}

struct ColourExport {
    MemoryFont memory;
    ot::tColr &colr = memory.added<ot::tColr>("COLR");

    explicit ColourExport(const std::vector<bm::Glyph *> &glyphs) { memory.glyf(glyphs); }
    ot::tCpal &cpal() { return static_cast<ot::tCpal &>(*memory.file.table(tagOf("CPAL"), false)); }
};

// The COLR and CPAL tables of a font file, read through its container.
struct ColourImport {
    std::string file;
    MemoryFont memory;

    explicit ColourImport(std::string bytes) : file(std::move(bytes)), memory(Bytes(file.begin(), file.end()))
    {
        for (const sfnttest::DirectoryEntry &e : sfnttest::directoryOf(file))
            if (e.tag == "COLR" || e.tag == "CPAL")
                memory.listed(e.tag.c_str(), e.offset, e.length);
    }
    ot::tColr &colr() { return static_cast<ot::tColr &>(*memory.file.table(tagOf("COLR"), true)); }
};

TEST(ColourTables, PrepareWriteAndReadBackAgreeWithFreeType)
{
    ColourExport out(twoColourGlyphs());
    out.colr.prepare();
    // Distinct colours in first use: red, blue, and blue at another alpha.
    ASSERT_EQ(out.cpal().palettes.size(), 1u);
    EXPECT_EQ(out.cpal().palettes[0], (std::vector<ot::Rgba>{kRed, kBlue, kPaleBlue}));
    EXPECT_EQ(out.colr.layerCount, 4);

    const std::string colr = textOf(writtenBytes(out.colr));
    const std::string cpal = textOf(writtenBytes(out.cpal()));
    // COLR: header 14 bytes, base records at 14, layers at 14 + 2 * 6 = 26.
    std::string expectedColr;
    for (std::uint16_t word : {0, 2, 0, 14, 0, 26, 4, /* bases */ 1, 0, 2, 2, 2, 2,
                               /* layers */ 3, 0, 4, 1, 4, 1, 5, 2})
        putU16(expectedColr, word);
    EXPECT_EQ(colr, expectedColr);
    // CPAL: header 14 bytes, then blue, green, red, alpha per colour.
    std::string expectedCpal;
    for (std::uint16_t word : {0, 3, 1, 3, 0, 14, 0})
        putU16(expectedCpal, word);
    expectedCpal += std::string("\x00\x00\xFF\xFF\xFF\x00\x00\xFF\xFF\x00\x00\x80", 12);
    EXPECT_EQ(cpal, expectedCpal);

    const std::string file = sfnttest::emptyGlyphFont({{"COLR", colr}, {"CPAL", cpal}}, 6);
    ColourImport in(file);
    const auto expected = layersOf(out.colr);
    EXPECT_EQ(layersOf(in.colr()), expected);
    for (const auto &[glyph, layers] : expected)
        EXPECT_EQ(freeTypeLayers(file, static_cast<FT_UInt>(glyph)), layers) << "glyph " << glyph;
}

TEST(ColourTables, PrepareEdgeCases)
{
    // No colour values: no base glyphs, but a palette table is there to be dropped.
    ColourExport plain({new bm::Glyph("a"), layerGlyph(kRed)});
    plain.colr.prepare();
    EXPECT_TRUE(plain.colr.baseGlyphs.empty());
    EXPECT_EQ(plain.colr.state, ot::TableState::Prepared);

    // A base glyph without a count is still a base glyph, of no layers; the key is added.
    auto *countless = new bm::Glyph("b");
    countless->values["color_index"] = 1;
    ColourExport noCount({countless, layerGlyph(kRed)});
    noCount.colr.prepare();
    ASSERT_EQ(noCount.colr.baseGlyphs.size(), 1u);
    EXPECT_TRUE(noCount.colr.baseGlyphs[0].layers.empty());
    EXPECT_EQ(countless->values.count("color_count"), 1u);

    // Layers past the glyph list.
    ColourExport past({baseGlyph(1, 2), layerGlyph(kRed)});
    EXPECT_EQ(thrownCode([&] { past.colr.prepare(); }), 23);
}

// COLR with one base glyph (1) whose layers are the given (glyph, palette index) records,
// and a one-colour CPAL of red.
std::string fontWithLayers(const std::vector<std::pair<int, int>> &layers, std::uint16_t firstLayer,
                           std::uint16_t layerTotal)
{
    std::string colr;
    for (std::uint16_t word : {0, 1, 0, 14, 0, 20, static_cast<int>(layerTotal), 1, static_cast<int>(firstLayer),
                               static_cast<int>(layers.size())})
        putU16(colr, word);
    for (const auto &[glyph, index] : layers) {
        putU16(colr, static_cast<std::uint16_t>(glyph));
        putU16(colr, static_cast<std::uint16_t>(index));
    }
    std::string cpal;
    for (std::uint16_t word : {0, 1, 1, 1, 0, 14, 0})
        putU16(cpal, word);
    cpal += std::string("\x00\x00\xFF\xFF", 4);
    return sfnttest::emptyGlyphFont({{"COLR", colr}, {"CPAL", cpal}}, 4);
}

TEST(ColourTables, ReadOfUntrustedLayers)
{
    // Index 1 lies past the one-colour palette and 0xFFFF is the text colour: both read as
    // the foreground, opaque black.
    ColourImport in(fontWithLayers({{2, 0}, {3, 1}, {2, 0xFFFF}}, 0, 3));
    const ot::tColr &colr = in.colr();
    ASSERT_EQ(colr.baseGlyphs.size(), 1u);
    const std::vector<ot::ColrLayer> &layers = colr.baseGlyphs[0].layers;
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].color, kRed);
    EXPECT_EQ(layers[0].paletteIndex, 0u);
    for (std::size_t i : {1, 2}) {
        EXPECT_EQ(layers[i].color, (ot::Rgba{0, 0, 0, 255})) << i;
        EXPECT_EQ(layers[i].paletteIndex, ot::kForegroundPaletteIndex) << i;
    }

    // Two layers from index 2 of a list of 3 run past it.
    ColourImport pastList(fontWithLayers({{2, 0}, {3, 0}, {2, 0}}, 2, 3));
    auto &colrPast = static_cast<ot::tColr &>(*pastList.memory.file.table(tagOf("COLR"), false));
    EXPECT_EQ(thrownCode([&] { colrPast.load(); }), ot::kBadLayerRange);
}

// Every base glyph names the same full list of layer records: legal, but the layers named
// together grow with the product of the two counts.
TEST(ColourTables, SharedLayerRangesAreCapped)
{
    const std::uint16_t bases = 1000;
    const std::uint16_t layers = 60000; // 1000 x 60000 = 6e7 layers named, far past the cap
    std::string colr;
    putU16(colr, 0);
    putU16(colr, bases);
    sfnttest::putU32(colr, 14);
    sfnttest::putU32(colr, 14 + 6u * bases);
    putU16(colr, layers);
    for (std::uint16_t i = 0; i < bases; ++i)
        for (std::uint16_t word : {static_cast<std::uint16_t>(i + 1), std::uint16_t{0}, layers})
            putU16(colr, word);
    colr.append(4u * layers, '\0');
    std::string cpal;
    for (std::uint16_t word : {0, 1, 1, 1, 0, 14, 0})
        putU16(cpal, word);
    cpal += std::string("\x00\x00\xFF\xFF", 4);
    ColourImport shared(sfnttest::emptyGlyphFont({{"COLR", colr}, {"CPAL", cpal}}, 4));
    auto &table = static_cast<ot::tColr &>(*shared.memory.file.table(tagOf("COLR"), false));
    EXPECT_EQ(thrownCode([&] { table.load(); }), ot::kBadLayerRange);
}

TEST(ColourTables, Failures)
{
    ColourImport noPalette(sfnttest::emptyGlyphFont({{"COLR", std::string(14, '\0')}}, 1));
    noPalette.memory.file.removeTable(tagOf("CPAL"));
    auto &colr = static_cast<ot::tColr &>(*noPalette.memory.file.table(tagOf("COLR"), false));
    EXPECT_EQ(thrownCode([&] { colr.load(); }), ot::kNoPalette);

    ot::tCpal empty;
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    EXPECT_EQ(thrownCode([&] { empty.write(&stream); }), ot::kNoPalette);
    EXPECT_EQ(thrownCode([&] { empty.read(nullptr); }), 3);
    ot::tColr alone;
    EXPECT_EQ(thrownCode([&] { alone.write(nullptr); }), 6);
    EXPECT_EQ(thrownCode([&] { alone.read(nullptr); }), 2);
}

TEST(ColourTables, CpalReadStopsPalettesAtTheRecords)
{
    // Two palettes of two entries over three records: the second starts at record 2 and
    // holds one colour only.
    std::string cpal;
    for (std::uint16_t word : {0, 2, 2, 3, 0, 16, 0, 2})
        putU16(cpal, word);
    cpal += std::string("\x00\x00\xFF\xFF\xFF\x00\x00\xFF\xFF\x00\x00\x80", 12);
    ot::tCpal table;
    table.length = static_cast<std::uint32_t>(cpal.size());
    metricstest::readFrom(table, Bytes(cpal.begin(), cpal.end()));
    ASSERT_EQ(table.palettes.size(), 2u);
    EXPECT_EQ(table.palettes[0], (std::vector<ot::Rgba>{kRed, kBlue}));
    EXPECT_EQ(table.palettes[1], (std::vector<ot::Rgba>{kPaleBlue}));
}

} // namespace
