#include "ParserTestSupport.h"

#include "brelmark/sfnt/TableServer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using parsertest::ImportedFont;
using parsertest::sfntOf;
using parsertest::tinyFontTables;

// Imports with the diagnostic stream captured.
struct CapturedImport {
    std::string messages;
    bool result = false;
    bool cff = false;
    std::int32_t glyphCount = 0;

    explicit CapturedImport(const std::string &bytes, const bm::Opt_OTImport &options = bm::Opt_OTImport())
    {
        testing::internal::CaptureStderr();
        ImportedFont imported(bytes, options);
        messages = testing::internal::GetCapturedStderr();
        result = imported.result;
        cff = imported.cff;
        glyphCount = imported.font->glyphCount();
    }
};

TEST(ParserEntryPoints, TinyFontImports)
{
    ImportedFont imported(sfntOf(tinyFontTables()));
    ASSERT_TRUE(imported.result);
    EXPECT_EQ(imported.font->glyphCount(), 3);
    EXPECT_EQ(imported.style->names.tfn, "Tiny");
    EXPECT_EQ(imported.style->metrics.upm, 1000);
}

TEST(ParserEntryPoints, MissingRequiredTableFailsSilently)
{
    for (const char *tag : {"cmap", "name"}) {
        parsertest::Tables tables = tinyFontTables();
        tables.erase(tag);
        const CapturedImport imported(sfntOf(tables));
        EXPECT_FALSE(imported.result) << tag;
        EXPECT_EQ(imported.messages, "") << tag;
        EXPECT_EQ(imported.glyphCount, 0) << tag;
    }
}

TEST(ParserEntryPoints, NoOutlineTableReportsCode17Or18)
{
    parsertest::Tables tables = tinyFontTables();
    tables.erase("glyf");
    tables.erase("loca");
    const CapturedImport trueType(sfntOf(tables));
    EXPECT_FALSE(trueType.result);
    EXPECT_EQ(trueType.messages, "Error (OT exception): 17\n");

    const CapturedImport otto(sfntOf(tables, 0x4F54544F));
    EXPECT_FALSE(otto.result);
    EXPECT_TRUE(otto.cff);
    EXPECT_EQ(otto.messages, "Error (OT exception): 18\n");
}

TEST(ParserEntryPoints, UnreadablePresentTableEndsWithCode20)
{
    parsertest::Tables tables = tinyFontTables();
    tables["hhea"].resize(10); // the header ends inside its fields
    const CapturedImport imported(sfntOf(tables));
    EXPECT_FALSE(imported.result);
    EXPECT_NE(imported.messages.find("Error (OT exception): 20\n"), std::string::npos) << imported.messages;
}

TEST(ParserEntryPoints, Validity)
{
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    bmPackage package(style.get(), font.get());

    std::istringstream good(sfntOf(tinyFontTables()));
    EXPECT_TRUE(ot::Parser(&package, &good, 0, 0).isValid());

    std::istringstream failed(sfntOf(tinyFontTables()));
    failed.setstate(std::ios::failbit);
    EXPECT_FALSE(ot::Parser(&package, &failed, 0, 0).isValid());

    std::istringstream notSfnt("This is not a font at all, only some text.");
    ot::Parser textParser(&package, &notSfnt, 0, 0);
    EXPECT_FALSE(textParser.isValid());
    EXPECT_FALSE(textParser.parse(bm::Opt_OTImport()));

    EXPECT_FALSE(ot::Parser(&package, static_cast<std::istream *>(nullptr), 0, 0).isValid());
    package.release();
}

TEST(ParserEntryPoints, FontInsideALargerStream)
{
    // A font behind 16 bytes of something else: its directory offsets count from its start.
    const std::string prefix(16, 'x');
    std::istringstream input(prefix + sfntOf(tinyFontTables()));
    input.seekg(16);
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    bmPackage package(style.get(), font.get());
    ot::Parser parser(&package, &input, 16, 16);
    EXPECT_TRUE(parser.isValid());
    EXPECT_TRUE(parser.parse(bm::Opt_OTImport()));
    EXPECT_EQ(font->glyphCount(), 3);
    package.release();
}

// Hands out the tables of a map.
class MapTableServer : public ot::TableServer {
public:
    explicit MapTableServer(parsertest::Tables tables) : tables_(std::move(tables)) {}

    const std::uint8_t *tableData(ot::Tag tag, std::uint32_t &length) override
    {
        const auto found = tables_.find(bm::tagToString(tag));
        if (found == tables_.end() || found->second.empty())
            return nullptr;
        length = static_cast<std::uint32_t>(found->second.size());
        return reinterpret_cast<const std::uint8_t *>(found->second.data());
    }
    bool hasTable(ot::Tag tag) override { return tables_.count(bm::tagToString(tag)) != 0; }

private:
    parsertest::Tables tables_;
};

TEST(ParserEntryPoints, TableServerIsValidWithoutChecksAndStoresServedBytes)
{
    parsertest::Tables tables = tinyFontTables();
    MapTableServer server(tables);
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    bmPackage package(style.get(), font.get());
    ot::Parser parser(&package, &server);
    EXPECT_TRUE(parser.isValid());
    bm::Opt_OTImport options;
    options.storeTables = true;
    ASSERT_TRUE(parser.parse(options));
    EXPECT_EQ(font->glyphCount(), 3);
    EXPECT_EQ(font->tables.at("name"), tables.at("name"));
    EXPECT_EQ(font->tables.count("glyf"), 0u);
    package.release();
}

TEST(ParserEntryPoints, ReadNamesOnly)
{
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    bmPackage package(style.get(), font.get());
    std::istringstream input(sfntOf(tinyFontTables()));
    ot::Parser parser(&package, &input, 0, 0);
    bm::StyleNames names;
    EXPECT_TRUE(parser.readNamesOnly(bm::Opt_OTImport(), names));
    EXPECT_EQ(names.tfn, "Tiny");
    EXPECT_EQ(names.ffn, "Tiny Regular");
    EXPECT_EQ(font->glyphCount(), 0);
    package.release();
}

} // namespace
