#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/tables/metrics/Gasp.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/naming/Post.h"
#include "brelmark/sfntimport/Parser.h"

#include "FreeTypeOutlines.h"
#include "TestFonts.h"
#include "WriterTestFont.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// What FreeType sees of a font file: advances, glyph names, and code points to glyphs.
struct FreeTypeView {
    std::vector<long> advances;
    std::vector<std::string> names;
    std::map<unsigned long, unsigned> glyphsByCode;
};

FreeTypeView freeTypeView(const std::string &path)
{
    FreeTypeView view;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        return view;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
        for (FT_Long g = 0; g < face->num_glyphs; ++g) {
            FT_Fixed advance = 0;
            FT_Get_Advance(face, FT_UInt(g), FT_LOAD_NO_SCALE, &advance);
            view.advances.push_back(advance);
            char name[256] = "";
            FT_Get_Glyph_Name(face, FT_UInt(g), name, sizeof name);
            view.names.push_back(name);
        }
        FT_UInt index = 0;
        for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index))
            view.glyphsByCode[code] = index;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return view;
}

std::string outlineText(const bmtest::OutlineGlyph &glyph)
{
    std::ostringstream text;
    for (const bm::Contour &contour : glyph.contours) {
        for (const bm::Node &node : contour.nodes)
            text << node.kind << ':' << node.point.x << ',' << node.point.y << ' ';
        text << "| ";
    }
    return text.str();
}

bool sanitizerAccepts(const std::string &path)
{
    const std::string command = "ots-sanitize '" + path + "' > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool sanitizerInstalled() { return std::system("command -v ots-sanitize > /dev/null 2>&1") == 0; }

// An imported font exported with stored layout tables, no generated features and no hinting.
class RoundTrip : public ::testing::TestWithParam<const char *> {
protected:
    std::string originalPath;
    std::string exportedPath;
    std::vector<std::string> importedNames; // the glyph names the export was given
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    writertest::ExportResult exported;

    void SetUp() override
    {
        originalPath = bmtest::systemFont(GetParam());
        if (originalPath.empty())
            GTEST_SKIP() << GetParam() << " is not installed";
        ASSERT_TRUE(writertest::importFontFile(originalPath, *font, *style));
        for (const bm::Glyph *glyph : font->glyphs)
            importedNames.push_back(glyph ? glyph->name : std::string());

        exported = writertest::exportFont(*font, *style, writertest::plainExportOptions());
        ASSERT_TRUE(exported.ok) << exported.messages;
        // One file per test: CTest runs the tests of this suite side by side, and FreeType maps
        // the file it reads, so a shared path could be truncated under a reader.
        const std::string testName = testing::UnitTest::GetInstance()->current_test_info()->name();
        exportedPath = testing::TempDir() + "roundtrip-" + std::to_string(getpid()) + "-" +
                       testName.substr(0, testName.find('/')) + "-" + GetParam();
        std::ofstream(exportedPath, std::ios::binary) << exported.bytes;
    }

    void TearDown() override
    {
        if (!exportedPath.empty())
            std::remove(exportedPath.c_str());
    }
};

TEST_P(RoundTrip, SanitizerAcceptsTheExport)
{
    if (!sanitizerInstalled())
        GTEST_SKIP() << "ots-sanitize is not installed";
    EXPECT_TRUE(sanitizerAccepts(exportedPath)) << exportedPath;
}

TEST_P(RoundTrip, EveryGlyphKeepsItsAdvance)
{
    const std::vector<long> before = freeTypeView(originalPath).advances;
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(freeTypeView(exportedPath).advances, before);
}

TEST_P(RoundTrip, EveryGlyphKeepsItsOutline)
{
    const std::vector<bmtest::OutlineGlyph> before = bmtest::loadOutlines(originalPath);
    const std::vector<bmtest::OutlineGlyph> after = bmtest::loadOutlines(exportedPath);
    ASSERT_EQ(before.size(), after.size());
    int differing = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (outlineText(before[i]) != outlineText(after[i]) && ++differing <= 5)
            ADD_FAILURE() << "glyph " << i << "\n  was " << outlineText(before[i]) << "\n  is  "
                          << outlineText(after[i]);
    EXPECT_EQ(differing, 0);
}

TEST_P(RoundTrip, CharacterMapNamesTheSameGlyphs)
{
    const FreeTypeView before = freeTypeView(originalPath);
    const FreeTypeView after = freeTypeView(exportedPath);
    ASSERT_FALSE(before.glyphsByCode.empty());
    EXPECT_EQ(before.glyphsByCode, after.glyphsByCode);
    // The glyphs keep the names the import gave them, for FreeType's post reader as for ours.
    EXPECT_EQ(after.names, importedNames);
    writertest::DecodedFont written(exported.bytes);
    ot::tPost &post = written.table<ot::tPost>("post");
    for (std::size_t i = 0; i < importedNames.size(); ++i)
        ASSERT_EQ(post.glyphName(static_cast<std::uint32_t>(i)), importedNames[i]) << i;
}

// The first glyphs, as each font names them: Noto's "NULL" and "CR" are no spellings of
// the standard ".null" and "nonmarkingreturn", and FreeType reads each back as given.
TEST_P(RoundTrip, FirstGlyphsKeepTheirNamesForFreeType)
{
    const std::map<std::string, std::vector<std::string>> firstNames = {
        {"DejaVuSans.ttf", {".notdef", ".null", "nonmarkingreturn", "space"}},
        {"NotoSans-Regular.ttf", {".notdef", "NULL", "CR", "space"}},
    };
    const std::vector<std::string> &expected = firstNames.at(GetParam());
    std::vector<std::string> names = freeTypeView(exportedPath).names;
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(freeTypeView(exportedPath).names, freeTypeView(originalPath).names);
}

TEST_P(RoundTrip, ExportsTheSameBytesTwice)
{
    EXPECT_EQ(writertest::exportFont(*font, *style, writertest::plainExportOptions()).bytes, exported.bytes);
}

TEST_P(RoundTrip, LayoutTablesKeepTheirBytes)
{
    writertest::DecodedFont before(bmtest::fileBytes(originalPath));
    writertest::DecodedFont after(exported.bytes);
    for (const char *tag : {"GSUB", "GPOS", "GDEF"}) {
        ASSERT_TRUE(before.has(tag)) << tag;
        EXPECT_EQ(after.bytesOf(tag), before.bytesOf(tag)) << tag;
    }
}

TEST_P(RoundTrip, ReorderedGlyphsLeaveTheStaleLayoutTablesOut)
{
    std::swap(*std::next(font->glyphs.begin(), 5), *std::next(font->glyphs.begin(), 6));
    font->rebuildIndexes();
    const writertest::ExportResult reordered = writertest::exportFont(*font, *style, writertest::plainExportOptions());
    ASSERT_TRUE(reordered.ok) << reordered.messages;
    writertest::DecodedFont written(reordered.bytes);
    for (const char *tag : {"GSUB", "GPOS", "GDEF"}) {
        EXPECT_FALSE(written.has(tag)) << tag;
        EXPECT_NE(reordered.messages.find(tag), std::string::npos) << reordered.messages;
    }
    EXPECT_TRUE(written.has("name"));
}

// With hinting asked for, the imported TrueType programs and instructions are kept as they were.
TEST(RoundTripHinted, KeepsTheImportedPrograms)
{
    const std::string path = bmtest::systemFont("DejaVuSans.ttf");
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    std::ifstream input(path, std::ios::binary);
    bmPackage package(style.get(), font.get());
    ot::Parser parser(&package, &input, 0, 0);
    bm::Opt_OTImport importOptions;
    importOptions.storeTables = true;
    ASSERT_TRUE(parser.parse(importOptions));
    package.release();
    bm::Options options = writertest::plainExportOptions();
    options.writerOptions.Hinting = true;
    const writertest::ExportResult exported = writertest::exportFont(*font, *style, options);
    ASSERT_TRUE(exported.ok) << exported.messages;
    EXPECT_TRUE(exported.messages.empty()) << exported.messages;

    writertest::DecodedFont before(bmtest::fileBytes(path));
    writertest::DecodedFont after(exported.bytes);
    for (const char *tag : {"fpgm", "prep", "cvt "})
        EXPECT_EQ(after.bytesOf(tag), before.bytesOf(tag)) << tag;
    const std::vector<bm::GaspRecord> &rangesBefore = before.table<ot::tGasp>("gasp").ranges;
    const std::vector<bm::GaspRecord> &rangesAfter = after.table<ot::tGasp>("gasp").ranges;
    ASSERT_EQ(rangesAfter.size(), rangesBefore.size());
    for (std::size_t i = 0; i < rangesBefore.size(); ++i) {
        EXPECT_EQ(rangesAfter[i].rangeMaxPPEM, rangesBefore[i].rangeMaxPPEM) << i;
        EXPECT_EQ(rangesAfter[i].behavior(), rangesBefore[i].behavior()) << i;
    }
    const ot::tMaxp &was = before.table<ot::tMaxp>("maxp");
    const ot::tMaxp &is = after.table<ot::tMaxp>("maxp");
    EXPECT_EQ(is.maxFunctionDefs, was.maxFunctionDefs);
    EXPECT_EQ(is.maxStackElements, was.maxStackElements);
    EXPECT_EQ(is.maxStorage, was.maxStorage);
    EXPECT_EQ(is.maxTwilightPoints, was.maxTwilightPoints);
    EXPECT_EQ(is.maxSizeOfInstructions, was.maxSizeOfInstructions);
    ot::tGlyf &glyfBefore = before.table<ot::tGlyf>("glyf");
    ot::tGlyf &glyfAfter = after.table<ot::tGlyf>("glyf");
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(glyfBefore.glyphs.size()); id += 97)
        EXPECT_EQ(glyfAfter.glyph(id)->ttData()->instructions, glyfBefore.glyph(id)->ttData()->instructions) << id;

    if (!sanitizerInstalled())
        return;
    const std::string exportedPath = testing::TempDir() + "roundtrip-hinted-DejaVuSans.ttf";
    std::ofstream(exportedPath, std::ios::binary) << exported.bytes;
    EXPECT_TRUE(sanitizerAccepts(exportedPath));
    std::remove(exportedPath.c_str());
}

INSTANTIATE_TEST_SUITE_P(RealFonts, RoundTrip, ::testing::Values("DejaVuSans.ttf", "NotoSans-Regular.ttf"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             const std::string file = info.param;
                             return file.substr(0, file.find_first_of(".-"));
                         });

} // namespace
