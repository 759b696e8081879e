#include "brelmark/font/GlyphOrderHash.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/opentype/LayoutFea.h"
#include "brelmark/sfnt/tables/cmap/Cmap.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Hhea.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/naming/Name.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfnt/tables/naming/Post.h"

#include "WriterTestFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using writertest::DecodedFont;
using writertest::plainExportOptions;
using writertest::WriterTestFont;

// The points of a decoded glyph as "x,y" (on-curve) and "(x,y)" (off-curve), contours
// closed by " |".
std::string decodedPoints(const bm::TrueTypeData &data)
{
    std::string text;
    std::size_t contour = 0;
    for (std::size_t i = 0; i < data.points.size(); ++i) {
        const bm::TrueTypePoint &p = data.points[i];
        const std::string xy = std::to_string(p.x) + "," + std::to_string(p.y);
        text += (text.empty() ? "" : " ") + (p.onCurve() ? xy : "(" + xy + ")");
        if (contour < data.endpoint.size() && data.endpoint[contour] == i) {
            text += " |";
            ++contour;
        }
    }
    return text;
}

std::string windowsName(ot::tName &name, std::uint16_t id)
{
    const ot::NameRecord *record = name.findRecord(3, 1, 1033, id);
    return record ? record->text : std::string("<none>");
}

TEST(WriterFont, DecodesToTheValuesPutIn)
{
    WriterTestFont source;
    const writertest::ExportResult result = source.write();
    ASSERT_TRUE(result.ok) << result.messages;
    DecodedFont font(result.bytes);

    EXPECT_EQ(font.table<ot::tMaxp>("maxp").numGlyphs, 4);
    ot::tHead &head = font.table<ot::tHead>("head");
    EXPECT_EQ(head.unitsPerEm, 1000);
    // Box of every glyph: x from 0 (diamond) to 550 (square moved by 50), y from 0 to 700.
    EXPECT_EQ(head.xMin, 0);
    EXPECT_EQ(head.yMin, 0);
    EXPECT_EQ(head.xMax, 550);
    EXPECT_EQ(head.yMax, 700);

    ot::tHmtx &hmtx = font.table<ot::tHmtx>("hmtx");
    ASSERT_EQ(hmtx.records.size(), 4u);
    const int advances[] = {500, 600, 500, 700};
    const int bearings[] = {0, 100, 0, 150}; // the composite's box starts at 100 + 50
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hmtx.records[i].advance, advances[i]) << i;
        EXPECT_EQ(hmtx.records[i].leftSideBearing, bearings[i]) << i;
    }

    ot::tHhea &hhea = font.table<ot::tHhea>("hhea");
    EXPECT_EQ(hhea.ascender, 800);
    EXPECT_EQ(hhea.descender, -200);
    EXPECT_EQ(hhea.lineGap, 90);
    EXPECT_EQ(hhea.advanceWidthMax, 700);

    ot::tCmap &cmap = font.table<ot::tCmap>("cmap");
    const ot::CmapSubtable *unicode = cmap.findSubtable(3, 1, -1, -1);
    ASSERT_NE(unicode, nullptr);
    EXPECT_EQ(unicode->glyphFor('A'), 1);
    EXPECT_EQ(unicode->glyphFor('B'), 2);
    EXPECT_EQ(unicode->glyphFor('C'), 3);

    ot::tPost &post = font.table<ot::tPost>("post");
    EXPECT_EQ(post.version, ot::kPostVersion2);
    EXPECT_EQ(post.glyphName(1), "square");
    EXPECT_EQ(post.glyphName(2), "diamond");
    EXPECT_EQ(post.glyphName(3), "squareshift");

    ot::tGlyf &glyf = font.table<ot::tGlyf>("glyf");
    EXPECT_EQ(decodedPoints(*glyf.glyph(1)->ttData()), "100,0 100,700 500,700 500,0 |");
    // The contour starts at its off-curve point, as it was drawn.
    EXPECT_EQ(decodedPoints(*glyf.glyph(2)->ttData()), "(250,700) 500,350 (250,0) 0,350 |");
    const bm::Glyph &composite = *glyf.glyph(3);
    ASSERT_EQ(composite.components.size(), 1u);
    EXPECT_EQ(composite.components.front().name, "square");
    EXPECT_EQ(composite.components.front().matrix.dx, 50);
    EXPECT_EQ(composite.components.front().matrix.dy, 0);

    ot::tOS2 &os2 = font.table<ot::tOS2>("OS/2");
    EXPECT_EQ(os2.usWeightClass, 400);
    EXPECT_EQ(os2.usWidthClass, 5);
    EXPECT_EQ(os2.sTypoAscender, 800);
    EXPECT_EQ(os2.sTypoDescender, -200);
    EXPECT_EQ(os2.usWinAscent, 900);
    EXPECT_EQ(os2.usWinDescent, 250);
    EXPECT_EQ(os2.sCapHeight, 700);
    EXPECT_EQ(os2.achVendID, "TEST");
    EXPECT_EQ(os2.usFirstCharIndex, 'A');
    EXPECT_EQ(os2.usLastCharIndex, 'C');
    EXPECT_TRUE(os2.fsSelection.regular);

    ot::tName &name = font.table<ot::tName>("name");
    EXPECT_EQ(windowsName(name, 1), "Test Sans");
    EXPECT_EQ(windowsName(name, 2), "Regular");
    EXPECT_EQ(windowsName(name, 4), "Test Sans Regular");
    EXPECT_EQ(windowsName(name, 5), "Version 1.000");
    EXPECT_EQ(windowsName(name, 6), "TestSans-Regular");
    EXPECT_EQ(windowsName(name, 3), "Version 1.000;TEST;TestSans-Regular;2020;Morvane 1.0");
    EXPECT_EQ(windowsName(name, 16), "<none>"); // the same as the family
}

TEST(WriterFont, WritesTheSameBytesTwice)
{
    WriterTestFont source;
    const std::string first = source.write().bytes;
    const std::string second = source.write().bytes;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // The dates are the font's: 2020-03-04 05:06:07 UTC lies 42432 days (1904 to 2020:
    // 116 * 365 + 29 leap days, then 63 days into 2020) and 18367 seconds after 1904-01-01.
    DecodedFont font(first);
    EXPECT_EQ(font.table<ot::tHead>("head").created, 3666143167);
    EXPECT_EQ(font.table<ot::tHead>("head").modified, 3666143167);
}

TEST(WriterFont, TwoPassWriteGivesTheSameBytes)
{
    WriterTestFont source;
    bm::Options options = plainExportOptions();
    const std::string direct = source.write(options).bytes;
    options.writerOptions.twoPassWrite = true;
    EXPECT_EQ(source.write(options).bytes, direct);
}

TEST(WriterFont, WritesAnEmptySignatureUnlessAskedNotTo)
{
    WriterTestFont source;
    EXPECT_FALSE(DecodedFont(source.write(plainExportOptions(), true).bytes).has("DSIG"));
    EXPECT_TRUE(DecodedFont(source.write(plainExportOptions(), false).bytes).has("DSIG"));
}

TEST(WriterFont, CancellingReportsAndFails)
{
    WriterTestFont source;
    const writertest::ExportResult result =
        writertest::exportFont(source.font, source.style, plainExportOptions(), true,
                               [](std::int32_t kind, std::int32_t) { return kind == 0; });
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.messages.find("Operation was cancelled by user"), std::string::npos);
}

TEST(WriterFont, InvalidWriterWritesNothing)
{
    WriterTestFont source;
    std::stringstream out;
    bmPackage noFont(&source.style, nullptr);
    EXPECT_FALSE(ot::Writer(noFont, &out).write(plainExportOptions(), true));
    bmPackage package(&source.style, &source.font);
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(ot::Writer(package, &out).write(plainExportOptions(), true));
}

// Stored tables: the layout ones pass while the glyph order is the one they were stored
// with; tables built from the glyphs are never replaced.
class WriterStoredTables : public ::testing::Test {
protected:
    WriterTestFont source;
    const std::string gsub = std::string("\x00\x01\x00\x00\x00\x0A\x00\x0C\x00\x0E\x00\x00\x00\x00\x00\x00", 16);

    void SetUp() override
    {
        source.font.tables["GSUB"] = gsub;
        source.font.tables["FFTM"] = std::string(12, '\x01');
        source.font.tables["head"] = std::string(54, '\x00');
        source.font.tables["OS/2"] = std::string(96, '\x00');
        source.font.tables["DSIG"] = std::string(8, '\x00');
        source.font.storedTablesGlyphHash = bm::glyphOrderHash(source.font);
    }
};

TEST_F(WriterStoredTables, PassUnchangedWhileTheGlyphOrderHolds)
{
    const writertest::ExportResult result = source.write();
    ASSERT_TRUE(result.ok) << result.messages;
    DecodedFont font(result.bytes);
    EXPECT_EQ(font.bytesOf("GSUB"), gsub);
    EXPECT_EQ(font.bytesOf("FFTM"), std::string(12, '\x01'));
    EXPECT_EQ(font.table<ot::tHead>("head").unitsPerEm, 1000);
    EXPECT_EQ(font.table<ot::tOS2>("OS/2").sTypoAscender, 800);
    EXPECT_FALSE(font.has("DSIG"));
    EXPECT_TRUE(result.messages.empty()) << result.messages;
}

TEST_F(WriterStoredTables, LayoutTablesAreDroppedAndReportedWhenTheGlyphOrderChanged)
{
    source.font.glyphs.reverse();
    source.font.rebuildIndexes();
    const writertest::ExportResult result = source.write();
    ASSERT_TRUE(result.ok) << result.messages;
    DecodedFont font(result.bytes);
    EXPECT_FALSE(font.has("GSUB"));
    EXPECT_TRUE(font.has("FFTM")); // not glyph-indexed
    EXPECT_NE(result.messages.find("GSUB"), std::string::npos) << result.messages;
    // The export leaves the font's own stored bytes alone.
    EXPECT_EQ(source.font.tables.count("GSUB"), 1u);
}

TEST_F(WriterStoredTables, RenamedGlyphCountsAsAChangedOrder)
{
    source.font.glyphAt(2)->setName("rhombus"); // not a component of another glyph
    source.font.rebuildIndexes();
    const writertest::ExportResult result = source.write();
    ASSERT_TRUE(result.ok) << result.messages;
    EXPECT_FALSE(DecodedFont(result.bytes).has("GSUB"));
}

TEST_F(WriterStoredTables, OutlineTablesOfTheOtherFormatAreNotExported)
{
    source.font.tables["CFF "] = std::string(40, '\x02');
    source.font.tables["VORG"] = std::string(8, '\x02');
    DecodedFont font(source.write().bytes);
    EXPECT_FALSE(font.has("CFF "));
    EXPECT_FALSE(font.has("VORG"));
    EXPECT_TRUE(font.has("glyf"));
}

TEST_F(WriterStoredTables, HintingProgramsOnlyWithHinting)
{
    source.font.tables["fpgm"] = std::string(4, '\x2C'); // no hinting options: left out
    EXPECT_FALSE(DecodedFont(source.write().bytes).has("fpgm"));
}

TEST(WriterLayout, FeatureCodeWithoutCompilerIsReportedAndNoTableWritten)
{
    WriterTestFont source;
    source.font.layoutFea().code = "feature liga {\n  sub square diamond by squareshift;\n} liga;\n";
    bm::Options options = plainExportOptions();
    options.writerOptions.OtFeatures = 2;
    const writertest::ExportResult result = source.write(options);
    ASSERT_TRUE(result.ok);
    EXPECT_NE(result.messages.find("Feature compilation fails: "), std::string::npos) << result.messages;
    DecodedFont font(result.bytes);
    EXPECT_FALSE(font.has("GSUB"));
    EXPECT_FALSE(font.has("GPOS"));
}

TEST(WriterLayout, KerningWithoutCompilerIsReportedAndStoredPositioningDropped)
{
    WriterTestFont source;
    source.font.tables["GPOS"] = std::string(10, '\x00');
    source.font.storedTablesGlyphHash = bm::glyphOrderHash(source.font);
    source.font.kerning.setPairByNames("square", "diamond", -40, false);
    bm::Options options = plainExportOptions();
    options.writerOptions.OtFeaturesKern = 1;
    const writertest::ExportResult result = source.write(options);
    ASSERT_TRUE(result.ok);
    EXPECT_NE(result.messages.find("not compiled"), std::string::npos) << result.messages;
    EXPECT_FALSE(DecodedFont(result.bytes).has("GPOS"));
}

} // namespace

namespace {

TEST(WriterFont, PostScriptOutlines)
{
    WriterTestFont source;
    source.font.tables["glyf"] = std::string(12, '\x03'); // stored copies of TrueType-only tables
    source.font.tables["prep"] = std::string(4, '\x03');
    source.font.storedTablesGlyphHash = bm::glyphOrderHash(source.font);
    bm::Options options = plainExportOptions();
    options.writerOptions.postScriptOutlines = true;
    const writertest::ExportResult result = source.write(options);
    ASSERT_TRUE(result.ok) << result.messages;
    DecodedFont font(result.bytes);
    EXPECT_TRUE(font.has("CFF "));
    for (const char *absent : {"glyf", "loca", "gasp", "cvt ", "fpgm", "prep"})
        EXPECT_FALSE(font.has(absent)) << absent;
    EXPECT_EQ(font.table<ot::tMaxp>("maxp").version, ot::kMaxpVersion05);
    EXPECT_EQ(font.table<ot::tHead>("head").lowestRecPPEM, 3);
    EXPECT_EQ(font.table<ot::tPost>("post").version, ot::kPostVersion3);
    EXPECT_EQ(result.bytes.substr(0, 4), "OTTO");
}

TEST(WriterFont, NoGlyphNamesWritesPostVersionThree)
{
    WriterTestFont source;
    bm::Options options = plainExportOptions();
    options.writerOptions.GlyphNames = 3;
    EXPECT_EQ(DecodedFont(source.write(options).bytes).table<ot::tPost>("post").version, ot::kPostVersion3);
}

} // namespace

namespace {

TEST(WriterFont, LegacyKernTableFromTheKerning)
{
    WriterTestFont source;
    source.font.kerning.setPairByNames("square", "diamond", -40, false);
    bm::Options options = plainExportOptions();
    options.writerOptions.TtKernTable = true;
    const std::string kern = DecodedFont(source.write(options).bytes).bytesOf("kern");
    // Version 0, one format-0 subtable of one pair: square (1) then diamond (2), -40.
    ASSERT_EQ(kern.size(), 4u + 6u + 8u + 6u);
    EXPECT_EQ(kern.substr(0, 4), std::string("\x00\x00\x00\x01", 4));
    EXPECT_EQ(kern.substr(10, 2), std::string("\x00\x01", 2));
    EXPECT_EQ(kern.substr(18), std::string("\x00\x01\x00\x02\xFF\xD8", 6));
}

TEST(WriterFont, NoLegacyKernTableUnlessAsked)
{
    WriterTestFont source;
    source.font.kerning.setPairByNames("square", "diamond", -40, false);
    EXPECT_FALSE(DecodedFont(source.write().bytes).has("kern"));
}

} // namespace
