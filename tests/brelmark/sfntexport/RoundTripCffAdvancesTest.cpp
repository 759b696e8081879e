#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/tables/cff/Cff.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfntimport/Parser.h"

#include "TestFonts.h"
#include "WriterTestFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<double> hmtxAdvancesOf(const std::string &fontBytes)
{
    writertest::DecodedFont font(fontBytes);
    std::vector<double> advances;
    for (const ot::HorizontalMetric &metric : font.table<ot::tHmtx>("hmtx").records)
        advances.push_back(metric.advance);
    return advances;
}

// The widths the charstrings carry: the "CFF " table read on its own, without an hmtx to
// take the advances from.
std::vector<double> charStringWidthsOf(const std::string &fontBytes)
{
    writertest::DecodedFont font(fontBytes);
    const std::string bytes = font.bytesOf("CFF ");
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    ot::ByteInput input(data);
    const ot::BinaryStream stream(&input);
    ot::tCff cff;
    cff.length = static_cast<std::uint32_t>(data.size());
    cff.read(&stream);
    std::vector<double> widths;
    for (const bm::Glyph *glyph : cff.glyphs)
        widths.push_back(glyph ? glyph->advanceWidth() : -1);
    return widths;
}

// An OpenType/CFF font whose charstrings may carry widths that disagree with hmtx (as
// D050000L's ".notdef": 1000 in its charstring, 278 in hmtx); renderers take hmtx's.
class CffAdvances : public writertest::ImportedSystemFont {};

TEST_P(CffAdvances, ImportTakesTheHmtxAdvances)
{
    std::vector<double> imported;
    for (const bm::Glyph *glyph : font->glyphs)
        imported.push_back(glyph ? glyph->advanceWidth() : -1);
    EXPECT_EQ(imported, hmtxAdvancesOf(sourceBytes));
}

TEST_P(CffAdvances, ExportKeepsTheHmtxAdvancesInBothTables)
{
    bm::Options options = writertest::plainExportOptions();
    options.writerOptions.postScriptOutlines = true;
    const writertest::ExportResult exported = writertest::exportFont(*font, *style, options);
    ASSERT_TRUE(exported.ok) << exported.messages;
    const std::vector<double> advances = hmtxAdvancesOf(exported.bytes);
    EXPECT_EQ(advances, hmtxAdvancesOf(sourceBytes));
    EXPECT_EQ(charStringWidthsOf(exported.bytes), advances);
}

TEST(CffAdvancesOfD050000L, NotdefTakesTheHmtx278)
{
    const std::string path = bmtest::systemFont("D050000L.otf");
    if (path.empty())
        GTEST_SKIP() << "D050000L.otf is not installed";
    // The source's charstring says 1000, its hmtx 278.
    const std::string source = bmtest::fileBytes(path);
    ASSERT_EQ(charStringWidthsOf(source).at(0), 1000);
    ASSERT_EQ(hmtxAdvancesOf(source).at(0), 278);

    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    std::ifstream input(path, std::ios::binary);
    bmPackage package(style.get(), font.get());
    ot::Parser parser(&package, &input, 0, 0);
    ASSERT_TRUE(parser.parse(bm::Opt_OTImport()));
    package.release();
    const bm::Glyph *notdef = font->glyphs.empty() ? nullptr : *font->glyphs.begin();
    ASSERT_TRUE(notdef != nullptr);
    EXPECT_EQ(notdef->name, ".notdef");
    EXPECT_EQ(notdef->advanceWidth(), 278);

    bm::Options options = writertest::plainExportOptions();
    options.writerOptions.postScriptOutlines = true;
    const writertest::ExportResult exported = writertest::exportFont(*font, *style, options);
    ASSERT_TRUE(exported.ok) << exported.messages;
    EXPECT_EQ(hmtxAdvancesOf(exported.bytes).at(0), 278);
    EXPECT_EQ(charStringWidthsOf(exported.bytes).at(0), 278);
}

INSTANTIATE_TEST_SUITE_P(UrwFonts, CffAdvances, ::testing::Values("D050000L.otf", "NimbusRoman-Bold.otf"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             const std::string file = info.param;
                             return file.substr(0, file.find_first_of(".-"));
                         });

} // namespace
