#include "ParserTestSupport.h"

#include "brelmark/font/GlyphOrderHash.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using parsertest::Tables;

// A gasp table of version 1 with two ranges: up to 8 ppem grey, above symmetric grid fit.
std::string gaspTable()
{
    std::string gasp;
    for (std::uint32_t word : {1, 2, 8, 0x2, 0xFFFF, 0x5})
        sfnttest::putU16(gasp, word);
    return gasp;
}

// The stored-table stage over the directory of a file, for a font holding glyphs a and b.
struct StoreStage {
    std::string bytes;
    std::istringstream input;
    ot::FontFile file{static_cast<std::istream *>(&input)};
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Opt_OTImport options;
    ot::ImportContext context;

    explicit StoreStage(const Tables &tables) : bytes(parsertest::sfntOf(tables)), input(bytes)
    {
        file.readDirectory();
        for (const char *name : {"a", "b"})
            font->glyphs.push_back(new bm::Glyph(name));
        context.font = font.get();
        context.file = &file;
        context.options = &options;
    }

    void readAsLayoutStageWould(const char *tag) { file.table(ot::tagOfText(tag), true); }
};

Tables extraTables()
{
    return parsertest::tinyFontTables({{"GSUB", std::string("\x00\x01\x00\x00 gsub", 9)},
                                       {"fvar", std::string("fvar bytes")},
                                       {"gasp", gaspTable()},
                                       {"zzzz", std::string("unknown")}});
}

TEST(StoredTables, FeaturesStoreKeepsReadLayoutBytesAndTheGlyphHash)
{
    StoreStage stage(extraTables());
    stage.options.storeTables = false;
    stage.readAsLayoutStageWould("GSUB");
    ot::storeTableBytes(stage.context);
    ASSERT_EQ(stage.font->tables.size(), 1u);
    EXPECT_EQ(stage.font->tables.at("GSUB"), std::string("\x00\x01\x00\x00 gsub", 9));
    EXPECT_EQ(stage.font->storedTablesGlyphHash, bm::glyphOrderHash(*stage.font));
    ASSERT_EQ(stage.font->hinting.gasp.size(), 2u);
    EXPECT_EQ(stage.font->hinting.gasp[0].rangeMaxPPEM, 8);
    EXPECT_TRUE(stage.font->hinting.gasp[1].SYMMETRIC_GRIDFIT);
}

TEST(StoredTables, StoreTablesLeavesOutTheExcludedOnes)
{
    StoreStage stage(extraTables());
    stage.options.storeTables = true;
    stage.options.featuresStore = true;
    stage.readAsLayoutStageWould("GSUB");
    ot::storeTableBytes(stage.context);
    for (const char *kept : {"GSUB", "head", "maxp", "name", "cmap", "post", "fvar", "zzzz", "hhea", "gasp"})
        EXPECT_EQ(stage.font->tables.count(kept), 1u) << kept;
    for (const char *excluded : {"glyf", "loca", "hmtx"})
        EXPECT_EQ(stage.font->tables.count(excluded), 0u) << excluded;
    EXPECT_EQ(stage.font->tables.at("zzzz"), "unknown");
}

TEST(StoredTables, VariableFontKeepsItsNameTableUnlessFvarIsExcludedToo)
{
    StoreStage nameExcluded(extraTables());
    nameExcluded.options.storeTables = true;
    nameExcluded.options.excludedTables.insert("name");
    ot::storeTableBytes(nameExcluded.context);
    EXPECT_EQ(nameExcluded.font->tables.count("name"), 1u);

    StoreStage bothExcluded(extraTables());
    bothExcluded.options.storeTables = true;
    bothExcluded.options.excludedTables.insert("name");
    bothExcluded.options.excludedTables.insert("fvar");
    ot::storeTableBytes(bothExcluded.context);
    EXPECT_EQ(bothExcluded.font->tables.count("name"), 0u);
    EXPECT_EQ(bothExcluded.font->tables.count("fvar"), 0u);
}

TEST(StoredTables, NothingStoredLeavesNoHash)
{
    StoreStage stage(parsertest::tinyFontTables());
    stage.options.featuresStore = false;
    stage.options.storeAAT = false;
    ot::storeTableBytes(stage.context);
    EXPECT_TRUE(stage.font->tables.empty());
    EXPECT_EQ(stage.font->storedTablesGlyphHash, 0u);
}

TEST(StoredTables, TableRunningPastTheFileEndsTheImport)
{
    Tables tables = extraTables();
    StoreStage stage(tables);
    stage.options.storeTables = true;
    // The directory promises more bytes of "zzzz" than the file holds.
    for (auto &table : stage.file.tables)
        if (bm::tagToString(table->tag) == "zzzz")
            table->length = static_cast<std::uint32_t>(stage.bytes.size());
    EXPECT_THROW(ot::storeTableBytes(stage.context), ot::Exception);
}

} // namespace
