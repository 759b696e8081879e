#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/tables/common/Dsig.h"
#include "brelmark/sfnt/tables/metrics/Gasp.h"
#include "brelmark/sfnt/tables/metrics/OS2.h"
#include "brelmark/sfnt/tables/metrics/Vhea.h"

#include "SfntTestCommon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

namespace {

using sfnttest::thrownCode;
using sfnttest::tagOf;

std::string defaultOS2Bytes()
{
    ot::tOS2 table;
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    table.write(&stream);
    return out.str();
}

TEST(FontFile, FactoryPicksTheTableClass)
{
    std::stringstream file;
    ot::FontFile container(&file);
    const std::unique_ptr<ot::Table> os2 = container.createTable(tagOf("OS/2"));
    EXPECT_NE(dynamic_cast<ot::tOS2 *>(os2.get()), nullptr);
    EXPECT_EQ(os2->owner, &container);
    EXPECT_EQ(os2->tag, tagOf("OS/2"));
    for (const char *outline : {"glyf", "CFF ", "CFF2"})
        EXPECT_NE(dynamic_cast<ot::OutlineTable *>(container.createTable(tagOf(outline)).get()), nullptr) << outline;
    struct Case {
        const char *tag;
        const std::type_info &type;
    };
    const Case cases[] = {
        {"vhea", typeid(ot::tVhea)}, {"gasp", typeid(ot::tGasp)}, {"DSIG", typeid(ot::tDsig)},
        {"cvt ", typeid(ot::tBinary)}, {"fpgm", typeid(ot::tBinary)}, {"prep", typeid(ot::tBinary)},
        {"GSUB", typeid(ot::tBinary)}, {"GPOS", typeid(ot::tBinary)}, {"GDEF", typeid(ot::tBinary)},
        {"BASE", typeid(ot::tBinary)}, {"JSTF", typeid(ot::tBinary)}, {"mort", typeid(ot::tBinary)},
        {"morx", typeid(ot::tBinary)}, {"TSIV", typeid(ot::tBinary)}, {"vmtx", typeid(ot::Table)},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<ot::Table> table = container.createTable(tagOf(c.tag));
        EXPECT_EQ(typeid(*table), c.type) << c.tag;
    }
    const std::unique_ptr<ot::Table> other = container.createTable(tagOf("zzzz"));
    EXPECT_EQ(typeid(*other), typeid(ot::Table));
    EXPECT_EQ(other->state, ot::TableState::Unset);
    EXPECT_TRUE(container.tables.empty());
}

TEST(FontFile, AddingATagAgainReplacesTheTableInPlace)
{
    std::stringstream file;
    ot::FontFile container(&file);
    ot::Table *first = container.createAndAddTable(tagOf("head"));
    container.createAndAddTable(tagOf("OS/2"));
    ot::Table *again = container.createAndAddTable(tagOf("head"));
    ASSERT_EQ(container.tables.size(), 2u);
    EXPECT_NE(again, first);
    EXPECT_EQ(container.tables[0].get(), again);
    EXPECT_EQ(container.table(tagOf("head"), false), again);
    EXPECT_EQ(container.table(tagOf("name"), false), nullptr);
    EXPECT_EQ(container.addTable(nullptr), nullptr);
}

TEST(FontFile, LoadingATableParsesListedAndRawTables)
{
    const std::string os2 = defaultOS2Bytes();
    std::stringstream file;
    file << "1234" << os2;
    ot::FontFile container(&file);

    auto *listed = static_cast<ot::tOS2 *>(container.createAndAddTable(tagOf("OS/2")));
    listed->offset = 4;
    listed->length = static_cast<std::uint32_t>(os2.size());
    listed->state = ot::TableState::Listed;
    listed->usWeightClass = 0;
    EXPECT_EQ(container.table(tagOf("OS/2"), true), listed);
    EXPECT_EQ(listed->state, ot::TableState::Loaded);
    EXPECT_EQ(listed->usWeightClass, 400);

    auto *raw = static_cast<ot::tOS2 *>(container.createAndAddTable(tagOf("OS/2")));
    raw->rawData.assign(os2.begin(), os2.end());
    raw->state = ot::TableState::Raw;
    raw->usWeightClass = 0;
    EXPECT_EQ(container.table(tagOf("OS/2"), true), raw);
    EXPECT_EQ(raw->usWeightClass, 400);
}

TEST(FontFile, TablesThatDoNotReachLoadedRaiseCode20)
{
    std::stringstream file;
    ot::FontFile container(&file);
    ot::Table *created = container.createAndAddTable(tagOf("OS/2"));
    EXPECT_EQ(thrownCode([&] { container.table(tagOf("OS/2"), true); }), ot::kTableNotLoaded);

    // A raw table too short to parse is reported, then refused.
    created->rawData.assign(10, 0);
    created->state = ot::TableState::Raw;
    testing::internal::CaptureStderr();
    EXPECT_EQ(thrownCode([&] { container.table(tagOf("OS/2"), true); }), ot::kTableNotLoaded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error (OT exception): 2\n");
}

TEST(Table, LoadBringsATableUp)
{
    struct Case {
        ot::TableState state;
        bool loads;
        ot::TableState after;
    };
    const Case cases[] = {
        {ot::TableState::Prepared, true, ot::TableState::Prepared},
        {ot::TableState::Written, true, ot::TableState::Written},
        {ot::TableState::Created, true, ot::TableState::Prepared}, // prepared, without glyphs
        {ot::TableState::Raw, true, ot::TableState::Loaded},
    };
    const std::string os2 = defaultOS2Bytes();
    for (const Case &c : cases) {
        ot::tOS2 table;
        table.state = c.state;
        table.rawData.assign(os2.begin(), os2.end());
        EXPECT_EQ(table.load(), c.loads) << static_cast<int>(c.state);
        EXPECT_EQ(table.state, c.after) << static_cast<int>(c.state);
    }
    // The base class neither parses nor prepares anything.
    ot::Table plain(tagOf("zzzz"));
    EXPECT_FALSE(plain.load());
}

TEST(Table, BaseWriteCopiesAListedTableFromTheInput)
{
    std::string data = "head";
    for (int i = 0; i < 5000; ++i)
        data += static_cast<char>('a' + i % 26);
    std::stringstream file(data);
    ot::FontFile container(&file);
    ot::Table *table = container.createAndAddTable(tagOf("zzzz"));
    table->offset = 4;
    table->length = 4999;
    std::ostringstream out;
    const ot::BinaryStream output(&out);
    EXPECT_EQ(thrownCode([&] { table->write(&output); }), ot::kNotListed);

    table->state = ot::TableState::Listed;
    table->write(&output);
    EXPECT_EQ(out.str(), data.substr(4, 4999));
    EXPECT_EQ(table->state, ot::TableState::Listed);
    table->pad(&output);
    EXPECT_EQ(out.str().size(), 5000u);
}

TEST(FontFile, GlyphRecordsComeFromTheOutlineTable)
{
    std::stringstream file;
    ot::FontFile container(&file);
    EXPECT_EQ(container.glyphRecords(), nullptr);

    // Plain outline tables: the record lists are what is looked up, not the classes.
    const auto addOutlines = [&](const char *tag) {
        auto outlines = std::make_unique<ot::OutlineTable>();
        outlines->tag = tagOf(tag);
        outlines->owner = &container;
        return static_cast<ot::OutlineTable *>(container.addTable(std::move(outlines)));
    };
    ot::OutlineTable *glyf = addOutlines("glyf");
    glyf->glyphs.push_back(new bm::Glyph("a"));
    ot::OutlineTable *cff2 = addOutlines("CFF2");
    EXPECT_EQ(container.glyphRecords(), &glyf->glyphs);
    EXPECT_EQ(glyf->state, ot::TableState::Prepared);

    container.outlineKind = 1;
    EXPECT_EQ(container.glyphRecords(), &cff2->glyphs);
    ot::OutlineTable *cff = addOutlines("CFF ");
    EXPECT_EQ(container.glyphRecords(), &cff->glyphs);
}

} // namespace
