#include "ParserTestSupport.h"

#include "brelmark/opentype/LayoutFea.h"

#include <gtest/gtest.h>

namespace {

const std::string kGsub("\x00\x01\x00\x00gsub", 8);

// The file with the directory's length of the table raised past the end of the file.
std::string withOverlongTable(std::string file, const std::string &tag)
{
    const std::vector<sfnttest::DirectoryEntry> entries = sfnttest::directoryOf(file);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].tag != tag)
            continue;
        std::string length;
        sfnttest::putU32(length, static_cast<std::uint32_t>(file.size() - entries[i].offset + 4));
        file.replace(12 + 16 * i + 12, 4, length);
    }
    return file;
}

TEST(LayoutBytes, BrokenLayoutTableCostsOnlyItsBytes)
{
    const parsertest::Tables tables = parsertest::tinyFontTables({{"GSUB", kGsub}, {"GPOS", kGsub}});
    const std::string file = withOverlongTable(parsertest::sfntOf(tables), "GPOS");
    testing::internal::CaptureStderr();
    parsertest::ImportedFont imported(file);
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(imported.result);
    EXPECT_NE(messages.find("Failed to read 'GPOS' table (20)"), std::string::npos) << messages;
    EXPECT_EQ(imported.font->tables.count("GPOS"), 0u);
    EXPECT_EQ(imported.font->tables.at("GSUB"), kGsub);
}

TEST(LayoutBytes, EveryGlyphNameHasAnAtom)
{
    parsertest::ImportedFont imported(parsertest::sfntOf(parsertest::tinyFontTables()));
    ASSERT_TRUE(imported.result);
    for (const bm::Glyph *glyph : imported.font->glyphs) {
        ASSERT_NE(glyph, nullptr);
        EXPECT_FALSE(glyph->name.empty());
        EXPECT_NE(glyph->nameAtom, 0) << glyph->name;
    }
}

TEST(LayoutBytes, WithoutDecompilingTheFeatureHolderIsEmptied)
{
    bm::Opt_OTImport options;
    options.featuresDecompile = false;
    parsertest::ImportedFont imported(parsertest::sfntOf(parsertest::tinyFontTables({{"GSUB", kGsub}})), options);
    ASSERT_TRUE(imported.result);
    ASSERT_NE(imported.font->layoutFeaIfAny(), nullptr);
    EXPECT_FALSE(imported.font->hasFeatureCode());
    // The bytes stay with the font all the same.
    EXPECT_EQ(imported.font->tables.at("GSUB"), kGsub);
}

} // namespace
