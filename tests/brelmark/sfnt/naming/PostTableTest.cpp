#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/naming/Post.h"

#include "../NamingTestTables.h"
#include "../SfntTestCommon.h"

#include <gtest/gtest.h>

#include <memory>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namingtest::Bytes;
using namingtest::readBytes;
using namingtest::thrownCode;
using namingtest::written;

using sfnttest::tagOf;

// italicAngle -12.5 = 0xFFF38000 in 16.16, underline at -100 (0xFF9C), 50 thick, fixed pitch.
const Bytes kPost3 = {
    0x00, 0x03, 0x00, 0x00, 0xFF, 0xF3, 0x80, 0x00, 0xFF, 0x9C, 0x00, 0x32, 0x00, 0x00, 0x00, 0x01,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

TEST(PostTable, Version3WrittenByHand)
{
    ot::tPost table;
    table.version = ot::kPostVersion3;
    table.italicAngle = -(12 * 65536 + 32768);
    table.underlinePosition = -100;
    table.underlineThickness = 50;
    table.isFixedPitch = true;
    EXPECT_EQ(written(table), kPost3);
    EXPECT_EQ(table.state, ot::TableState::Written);

    ot::tPost back;
    readBytes(back, kPost3);
    EXPECT_EQ(back.version, ot::kPostVersion3);
    EXPECT_EQ(back.italicAngle, table.italicAngle);
    EXPECT_EQ(back.underlinePosition, -100);
    EXPECT_TRUE(back.isFixedPitch);
    EXPECT_EQ(back.glyphName(0), ".notdef");
    EXPECT_EQ(back.glyphName(7), ""); // version 3.0 has no names
}

TEST(PostTable, BuildGivesStandardAndStoredNames)
{
    std::vector<std::string> names = {".notdef", ".null", "nonmarkingreturn", "space", "A", "A", "alpha"};
    ot::tPost table;
    table.build(names);
    EXPECT_EQ(table.glyphNameIndex, (std::vector<std::uint16_t>{0, 1, 2, 3, 36, 258, 259}));
    EXPECT_EQ(names[5], "A.1");
    const Bytes storage = {3, 'A', '.', '1', 5, 'a', 'l', 'p', 'h', 'a'};
    EXPECT_EQ(table.storage, storage);

    // 32-byte header, numGlyphs, seven indices, then the strings.
    const Bytes bytes = written(table);
    ASSERT_EQ(bytes.size(), 32u + 2 + 14 + storage.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0, 2, 0, 0}));
    EXPECT_EQ(Bytes(bytes.begin() + 32, bytes.begin() + 48),
              (Bytes{0, 7, 0, 0, 0, 1, 0, 2, 0, 3, 0, 36, 1, 2, 1, 3}));
    ot::tPost back;
    readBytes(back, bytes);
    std::vector<std::string> read;
    for (std::uint32_t glyph = 0; glyph < 7; ++glyph)
        read.push_back(back.glyphName(glyph));
    EXPECT_EQ(read, (std::vector<std::string>{".notdef", ".null", "nonmarkingreturn", "space", "A", "A.1", "alpha"}));
    EXPECT_EQ(written(back), bytes);
}

// Only the exact standard names take indices below 258: an alias of one (as Noto's "NULL"
// and "CR") is stored, or other readers would read the standard name in its place.
TEST(PostTable, NameToIndex)
{
    struct Case {
        const char *name;
        std::uint16_t index;
    };
    const Case cases[] = {
        {".null", 1}, {"nonmarkingreturn", 2}, {"space", 3}, {"A", 36}, {"Omega", 159}, {"dcroat", 257},
        {"nonbreakingspace", 172}, {"NULL", 258}, {"CR", 258}, {"null", 258}, {"uni000D", 258},
        {"a.sc", 258}, {"Space", 258},
    };
    for (const Case &c : cases) {
        std::vector<std::string> names = {".notdef", c.name};
        ot::tPost table;
        table.build(names);
        EXPECT_EQ(table.glyphNameIndex.at(1), c.index) << c.name;
        ot::tPost back;
        readBytes(back, written(table));
        EXPECT_EQ(back.glyphName(1), c.name);
    }
}

TEST(PostTable, NameSpellingsAndUniqueness)
{
    struct Case {
        std::vector<std::string> names;
        std::vector<std::uint16_t> indices;
        std::vector<std::string> unique;
    };
    const Case cases[] = {
        {{".notdef", ".null", "nonmarkingreturn", "null"}, {0, 1, 2, 258}, {".notdef", ".null", "nonmarkingreturn", "null"}},
        {{"a", "a", "a.1"}, {68, 258, 259}, {"a", "a.1", "a.1.1"}},
        {{"x", "", "x"}, {91, 0, 258}, {"x", "", "x.1"}},
        {{"dcroat", "Omega"}, {257, 159}, {"dcroat", "Omega"}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> names = c.names;
        ot::tPost table;
        table.build(names);
        EXPECT_EQ(table.glyphNameIndex, c.indices) << c.names.at(0);
        EXPECT_EQ(names, c.unique);
    }
    // A length byte holds 255 bytes: a longer name is cut.
    std::vector<std::string> longName = {".notdef", std::string(300, 'q')};
    ot::tPost table;
    table.build(longName);
    ASSERT_EQ(table.storage.size(), 256u);
    EXPECT_EQ(table.storage[0], 255);
}

TEST(PostTable, GlyphNamesOfEachVersion)
{
    ot::tPost v2;
    readBytes(v2, written(v2)); // an empty version 2.0 table
    v2.glyphNameIndex = {0, 3, 258, 0, 0, 0};
    v2.names = {"custom#1"};
    EXPECT_EQ(v2.glyphName(0), ".notdef");
    EXPECT_EQ(v2.glyphName(1), "space");
    EXPECT_EQ(v2.glyphName(2), "custom#1"); // stored names come back as stored
    EXPECT_EQ(v2.glyphName(5), "_");
    EXPECT_EQ(thrownCode([&] { v2.glyphName(6); }), ot::kPostNameMissing);
    v2.glyphNameIndex[3] = 259;
    EXPECT_EQ(thrownCode([&] { v2.glyphName(3); }), ot::kPostNameMissing);

    ot::tPost v1;
    v1.version = ot::kPostVersion1;
    EXPECT_EQ(v1.glyphName(1), ".null");
    EXPECT_EQ(v1.glyphName(2), "nonmarkingreturn");
    EXPECT_EQ(v1.glyphName(257), "dcroat");
    EXPECT_EQ(thrownCode([&] { v1.glyphName(300); }), ot::kPostNameMissing);

    // Version 2.5: glyph 3 with offset +33 is standard 36 "A"; glyph 2 with -5 is out of range.
    Bytes v25 = kPost3;
    v25[1] = 0x02;
    v25[2] = 0x50;
    for (const std::uint8_t b : {0x00, 0x04, 0x00, 0x00, 0xFB, 0x21})
        v25.push_back(b);
    ot::tPost table25;
    readBytes(table25, v25);
    EXPECT_EQ(table25.glyphName(3), "A");
    EXPECT_EQ(thrownCode([&] { table25.glyphName(2); }), ot::kPostNameMissing);
    EXPECT_EQ(written(table25), v25);
}

TEST(PostTable, Version4NamesFromCodesNeedMaxp)
{
    Bytes v4 = kPost3;
    v4[1] = 0x04;
    for (const std::uint8_t b : {0xFF, 0xFF, 0x00, 0x20, 0x00, 0x30, 0x00, 0x41})
        v4.push_back(b);
    std::stringstream file;
    ot::FontFile container(&file);
    auto *post = static_cast<ot::tPost *>(container.createAndAddTable(tagOf("post")));
    EXPECT_EQ(thrownCode([&] { readBytes(*post, v4); }), ot::kMaxpMissing);

    static_cast<ot::tMaxp *>(container.createAndAddTable(tagOf("maxp")))->numGlyphs = 4;
    readBytes(*post, v4);
    EXPECT_EQ(post->glyphName(3), "a0041");
    EXPECT_EQ(post->glyphName(2), "a0030");
    EXPECT_EQ(post->glyphName(9), "");
    EXPECT_EQ(written(*post), v4);
}

class PostPrepare : public ::testing::Test {
protected:
    ot::tPost &postOver(const std::vector<std::string> &glyphNames)
    {
        // The glyph records of a CFF font: its outline table derives nothing from them.
        container_.outlineKind = 1;
        // A plain outline table: the real CFF table would build its charstrings on prepare.
        auto plain = std::make_unique<ot::OutlineTable>();
        plain->tag = tagOf("CFF ");
        auto *outlines = static_cast<ot::OutlineTable *>(container_.addTable(std::move(plain)));
        for (const std::string &name : glyphNames)
            outlines->glyphs.push_back(new bm::Glyph(name));
        return *static_cast<ot::tPost *>(container_.createAndAddTable(tagOf("post")));
    }

    std::stringstream file_;
    ot::FontFile container_{&file_};
};

TEST_F(PostPrepare, CidNamesHaveNoPostScriptName)
{
    ot::tPost &post = postOver({".notdef", "cid00017", "cid5", "cidfoo", "cid"});
    post.prepare();
    EXPECT_EQ(post.state, ot::TableState::Prepared);
    EXPECT_EQ(post.glyphNameIndex, (std::vector<std::uint16_t>{0, 0, 0, 258, 259}));
    EXPECT_EQ(post.numGlyphs, 5);
}

TEST_F(PostPrepare, WithoutGlyphRecordsTheTableIsVersion1)
{
    auto *post = static_cast<ot::tPost *>(container_.createAndAddTable(tagOf("post")));
    post->prepare();
    EXPECT_EQ(post->version, ot::kPostVersion1);
    EXPECT_EQ(written(*post).size(), 32u);
}

TEST(PostTable, BrokenTables)
{
    // numGlyphs 3 but room for one index: a read error, not a read past the table.
    Bytes cut = kPost3;
    cut[1] = 0x02;
    for (const std::uint8_t b : {0x00, 0x03, 0x00, 0x00})
        cut.push_back(b);
    ot::tPost table;
    EXPECT_EQ(thrownCode([&] { readBytes(table, cut); }), ot::kReadError);
    EXPECT_EQ(thrownCode([&] { readBytes(table, Bytes(kPost3.begin(), kPost3.begin() + 20)); }), ot::kReadError);

    // A string whose length byte runs past the end keeps what is there.
    Bytes runOver = kPost3;
    runOver[1] = 0x02;
    for (const int b : {0x00, 0x02, 0x00, 0x00, 0x01, 0x02, 9, int{'a'}, int{'b'}})
        runOver.push_back(static_cast<std::uint8_t>(b));
    readBytes(table, runOver);
    EXPECT_EQ(table.glyphName(1), "ab");
    EXPECT_EQ(written(table), runOver);
}

TEST(PostTable, FontTablesRoundTrip)
{
    struct Case {
        const char *file;
        std::uint32_t version;
        std::uint32_t glyph;
        const char *name;
    };
    // Names checked by hand against the fonts' character maps.
    const Case cases[] = {
        {"DejaVuSans.ttf", ot::kPostVersion2, 3, "space"},
        {"NotoSans-Regular.ttf", ot::kPostVersion2, 36, "A"},
        {"NimbusRoman-Bold.otf", ot::kPostVersion3, 3, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes original = namingtest::fontTable(c.file, "post");
        if (original.empty())
            GTEST_SKIP() << c.file << " is not installed";
        ot::tPost table;
        readBytes(table, original);
        EXPECT_EQ(table.version, c.version);
        EXPECT_EQ(table.glyphName(c.glyph), c.name);
        EXPECT_EQ(written(table), original);
    }
}

} // namespace
