#include "brelmark/sfnt/tables/naming/Name.h"

#include "../NamingTestTables.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namingtest::Bytes;
using namingtest::readBytes;
using namingtest::written;

using RecordKey = std::tuple<std::int32_t, std::uint16_t, std::uint16_t, std::uint16_t>;

std::vector<RecordKey> keysOf(const ot::tName &table)
{
    std::vector<RecordKey> keys;
    for (const ot::NameRecord &r : table.records)
        keys.emplace_back(r.platformID, r.encodingID, r.languageID, r.nameID);
    return keys;
}

TEST(NameTable, TwoRecordsWrittenByHand)
{
    ot::tName table;
    table.addRecord({3, 1, 1033, 1, "Ab"});
    table.setName(1, 1, 0, 0, "\xC3\xA9"); // é
    const Bytes expected = {
        0x00, 0x00, 0x00, 0x02, 0x00, 0x1E, // format 0, 2 records, strings at 6 + 2 * 12 = 30
        0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, // (1,0,0,1) 1 byte at 0
        0x00, 0x03, 0x00, 0x01, 0x04, 0x09, 0x00, 0x01, 0x00, 0x04, 0x00, 0x01, // (3,1,1033,1) 4 bytes at 1
        0x8E,                   // é in Mac Roman
        0x00, 0x41, 0x00, 0x62, // "Ab" in UTF-16BE
    };
    EXPECT_EQ(written(table), expected);
    EXPECT_EQ(table.state, ot::TableState::Written);

    ot::tName back;
    readBytes(back, expected);
    ASSERT_EQ(back.records.size(), 2u);
    EXPECT_EQ(back.records[0].text, "\xC3\xA9");
    EXPECT_EQ(back.records[1].text, "Ab");
    EXPECT_EQ(back.state, ot::TableState::Loaded);
}

TEST(NameTable, EmptyTableAndRecordOrder)
{
    ot::tName empty;
    EXPECT_EQ(written(empty), (Bytes{0, 0, 0, 0, 0, 6}));

    ot::tName table;
    for (const RecordKey &k : {RecordKey{3, 1, 1033, 2}, RecordKey{1, 0, 0, 1}, RecordKey{3, 1, 1033, 1}})
        table.addRecord({std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), "x"});
    written(table);
    // The sorted order stays in memory.
    EXPECT_EQ(keysOf(table),
              (std::vector<RecordKey>{{1, 0, 0, 1}, {3, 1, 1033, 1}, {3, 1, 1033, 2}}));
}

TEST(NameTable, LanguageTagsMakeFormat1)
{
    ot::tName table;
    table.addRecord({3, 1, 0x8000, 1, "A"});
    ot::LangTagRecord tag;
    tag.id = 0x8000;
    tag.text = "en";
    table.langTags.push_back(tag);
    const Bytes bytes = written(table);
    const Bytes expected = {
        0x00, 0x01, 0x00, 0x01, 0x00, 0x18, // format 1, one record, strings at 6 + 12 + 6 = 24
        0x00, 0x03, 0x00, 0x01, 0x80, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x04, 0x00, 0x02, // one tag: 4 bytes after the record's 2
        0x00, 0x41, 0x00, 0x65, 0x00, 0x6E,
    };
    EXPECT_EQ(bytes, expected);
    ot::tName back;
    readBytes(back, bytes);
    ASSERT_EQ(back.langTags.size(), 1u);
    EXPECT_EQ(back.langTags[0].id, 0x8000);
    EXPECT_EQ(back.langTags[0].text, "en");
    EXPECT_EQ(written(back), bytes);
}

TEST(NameTable, UnknownPlatformIsKeptAs4)
{
    const Bytes stored = {0, 0, 0, 1, 0, 18, 0, 7, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0x5A};
    ot::tName table;
    readBytes(table, stored);
    ASSERT_EQ(table.records.size(), 1u);
    EXPECT_EQ(table.records[0].platformID, 4);
    EXPECT_EQ(table.records[0].text, "Z");
    Bytes expected = stored;
    expected[7] = 4;
    EXPECT_EQ(written(table), expected);
}

// Each text in a Macintosh record and the bytes it becomes.
TEST(NameTable, MacintoshRecordsAreMacRoman)
{
    struct Case {
        const char *text;
        Bytes bytes;
        const char *readBack;
    };
    const Case cases[] = {
        {"\xC3\xA9", {0x8E}, "\xC3\xA9"},              // é
        {"\xC5\x91", {0x6F}, "o"},                       // ő falls back on the o of its decomposition
        {"a\xD0\x96z", {0x61, 0x7A}, "az"},              // Cyrillic Zhe has no fallback: dropped
        {"\xCE\xA9", {}, ""},                            // Greek Omega is not in the table
        {"\xE2\x84\xA6", {0xBD}, "\xE2\x84\xA6"},        // the Ohm sign is
        {"\xEF\xAC\x81", {0xDE}, "\xEF\xAC\x81"},        // fi ligature has a byte of its own
        {"\xF0\x9F\x98\x80", {}, ""},                    // a supplementary character is dropped
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ot::tName table;
        table.setName(1, 1, 0, 0, c.text);
        const Bytes bytes = written(table);
        ASSERT_EQ(bytes.size(), 18 + c.bytes.size());
        EXPECT_EQ(Bytes(bytes.begin() + 18, bytes.end()), c.bytes);
        ot::tName back;
        readBytes(back, bytes);
        EXPECT_EQ(back.records.at(0).text, c.readBack);
    }
}

TEST(NameTable, WindowsRecordsAreUtf16)
{
    struct Case {
        const char *text;
        Bytes bytes;
    };
    const Case cases[] = {
        {"\xF0\x9F\x98\x80", {0xD8, 0x3D, 0xDE, 0x00}}, // U+1F600 as a surrogate pair
        {"\xFF" "A", {0x00, 0xFF, 0x00, 0x41}},         // not UTF-8: widened byte by byte
        {"\xE2\x84\xA6", {0x21, 0x26}},
    };
    for (const Case &c : cases) {
        ot::tName table;
        table.setName(1, 3, 1, 1033, c.text);
        const Bytes bytes = written(table);
        EXPECT_EQ(Bytes(bytes.begin() + 18, bytes.end()), c.bytes) << c.text;
    }
    ot::tName surrogate;
    surrogate.setName(1, 3, 1, 1033, "\xF0\x9F\x98\x80");
    ot::tName back;
    readBytes(back, written(surrogate));
    EXPECT_EQ(back.records.at(0).text, "\xF0\x9F\x98\x80");
}

TEST(NameTable, EqualTextsAreStoredTwice)
{
    ot::tName table;
    table.setName(1, 3, 1, 1033, "Same");
    table.setName(4, 3, 1, 1033, "Same");
    const Bytes bytes = written(table);
    ASSERT_EQ(bytes.size(), 30u + 16u);
    EXPECT_EQ(table.records[0].offset, 0);
    EXPECT_EQ(table.records[1].offset, 8);
}

TEST(NameTable, StringsPastTheStorageStopTheDecoding)
{
    // Three Windows records of 2 bytes at 0, 2 and 4; the storage holds 4 bytes only.
    const Bytes stored = {
        0, 0, 0, 3, 0, 42,
        0, 3, 0, 1, 4, 9, 0, 1, 0, 2, 0, 0,
        0, 3, 0, 1, 4, 9, 0, 2, 0, 2, 0, 2,
        0, 3, 0, 1, 4, 9, 0, 3, 0, 2, 0, 4,
        0, 0x41, 0, 0x42,
    };
    ot::tName table;
    readBytes(table, stored);
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[0].text, "A");
    EXPECT_EQ(table.records[1].text, "B");
    EXPECT_EQ(table.records[2].text, "");
}

TEST(NameTable, TruncatedTableIsAReadError)
{
    const Bytes cut = {0, 0, 0, 3, 0, 42, 0, 3, 0, 1};
    ot::tName table;
    EXPECT_EQ(namingtest::thrownCode([&] { readBytes(table, cut); }), ot::kReadError);
    ot::tName alone;
    EXPECT_EQ(namingtest::thrownCode([&] { alone.read(nullptr); }), ot::kReadError);
    EXPECT_EQ(namingtest::thrownCode([&] { alone.write(nullptr); }), ot::kWriteError);
}

TEST(NameTable, StorageBeyond16BitsWritesTheLateStringsEmpty)
{
    // 20000 characters are 40000 bytes: the second string would end at 80000 > 65535.
    ot::tName table;
    table.setName(1, 3, 1, 1033, std::string(20000, 'a'));
    table.setName(2, 3, 1, 1033, std::string(20000, 'b'));
    const Bytes bytes = written(table);
    EXPECT_EQ(bytes.size(), 30u + 40000u);
    EXPECT_EQ(table.records[0].length, 40000);
    EXPECT_EQ(table.records[1].length, 0);
}

TEST(NameTable, SetNameAndSetNames)
{
    ot::tName table;
    table.setName(1, 3, 1, 1033, "");
    EXPECT_TRUE(table.records.empty());
    table.setNames(1, "Fam", false, true, true);
    table.setNames(1, "Sym", true, false, true);
    EXPECT_EQ(keysOf(table), (std::vector<RecordKey>{{1, 0, 0, 1}, {3, 1, 1033, 1}, {3, 0, 1033, 1}}));
    table.setName(1, -1, 1, 1033, "New"); // any platform: the first match changes
    EXPECT_EQ(table.records[1].text, "New");
    EXPECT_EQ(table.records.size(), 3u);
}

TEST(NameTable, LookupsFollowThePreferenceOrder)
{
    ot::tName onlyWin0;
    onlyWin0.addRecord({3, 0, 1033, 1, "Symbol"});
    EXPECT_EQ(onlyWin0.lookupName(1, false, true, false), "Symbol");
    EXPECT_EQ(onlyWin0.lookupName(1, false, false, true), "");

    ot::tName table;
    table.addRecord({1, 0, 0, 1, "Mac"});
    table.addRecord({3, 1, 1031, 1, "German"});
    table.addRecord({3, 1, 1033, 6, "PS"});
    table.addRecord({1, 0, 0, 300, "Axis"});
    EXPECT_EQ(table.lookupName(1, true, false, false), "Mac");
    EXPECT_EQ(table.lookupName(1, false, true, true), "German");
    EXPECT_EQ(table.lookupName(1, false, false, true), "Mac");

    struct Case {
        const char *keys;
        const char *text;
    };
    const Case cases[] = {
        {"1.3.1.1033, 1.3.0.1033, 1.3.1.*, 1.3.0.*", "German"}, // the third key
        {"6.3.1.1033", "PS"},
        {"1.1.0.0", "Mac"},
        {"1", ""},           // no full stop: nothing
        {"6.3", "PS"},       // the platform lacks its full stop: only the name ID counts
        {"1.1.*.*", "Mac"},
        {"2.3.1.1033", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(table.nameByKeys(c.keys), c.text) << c.keys;

    EXPECT_EQ(table.nameIdOf("Axis", true), 300);
    EXPECT_EQ(table.nameIdOf("PS", true), -1);
    EXPECT_EQ(table.nameIdOf("PS", false), 6);
    EXPECT_EQ(table.findRecord(-1, -1, -1, 7), nullptr);
}

TEST(NameTable, FontTablesRoundTrip)
{
    for (const char *file : namingtest::kRoundTripFonts) {
        SCOPED_TRACE(file);
        const Bytes original = namingtest::fontTable(file, "name");
        if (original.empty())
            GTEST_SKIP() << file << " is not installed";
        ot::tName table;
        readBytes(table, original);
        ASSERT_FALSE(table.records.empty());
        const std::vector<ot::NameRecord> read = table.records;
        const Bytes bytes = written(table);
        ot::tName back;
        readBytes(back, bytes);
        ASSERT_EQ(back.records.size(), read.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(back.records[i].text, table.records[i].text);
            EXPECT_EQ(back.records[i].nameID, table.records[i].nameID);
        }
        // Writing the decoded table again changes nothing.
        EXPECT_EQ(written(back), bytes);
        // DejaVu's own layout of its strings differs from ours; the others are ours already.
        if (std::string(file) != "DejaVuSans.ttf") {
            EXPECT_EQ(bytes, original);
        }
    }
}

} // namespace
