#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/BinaryTable.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/common/Dsig.h"
#include "brelmark/sfnt/tables/metrics/Head.h"

#include "SfntFileBytes.h"
#include "TestFonts.h"
#include "SfntTestCommon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sfnttest::directoryOf;
using sfnttest::sfntFile;

constexpr std::uint32_t kTrueType = 0x00010000;

using sfnttest::thrownCode;
using sfnttest::tagOf;

std::string headBytes()
{
    ot::tHead head;
    std::ostringstream out;
    const ot::BinaryStream stream(&out);
    head.write(&stream);
    return out.str();
}

std::string withU16At(std::string file, std::size_t at, std::uint16_t value)
{
    file[at] = static_cast<char>(value >> 8);
    file[at + 1] = static_cast<char>(value & 0xFF);
    return file;
}

// Reads a font's directory from bytes held in memory.
struct ReadFont {
    std::stringstream stream;
    ot::FontFile container;

    explicit ReadFont(const std::string &bytes) : stream(bytes), container(&stream) {}
};

// Writes the container to a fresh read-write stream and answers the bytes.
std::string writtenFile(ot::FontFile &container, bool recommended, bool noSignature = false)
{
    std::stringstream out;
    container.setOutputStream(&out);
    container.outputStream->in = &out;
    container.write(recommended, noSignature);
    return out.str();
}

std::vector<std::string> directoryTags(const std::string &file)
{
    std::vector<std::string> tags;
    for (const auto &e : directoryOf(file))
        tags.push_back(e.tag);
    return tags;
}

std::vector<std::string> dataOrder(const std::string &file)
{
    std::map<std::uint32_t, std::string> byOffset;
    for (const auto &e : directoryOf(file))
        byOffset[e.offset] = e.tag;
    std::vector<std::string> tags;
    for (const auto &[offset, tag] : byOffset)
        tags.push_back(tag);
    return tags;
}

TEST(FontFileDirectory, VersionAndTableCountDecideValidity)
{
    struct Case {
        const char *name;
        std::uint32_t version;
        std::uint16_t count; // 0 keeps the real count
        bool valid;
        int readCode; // -1: readDirectory succeeds
        int outlineKind;
        bool cubic;
    };
    const Case cases[] = {
        {"1.0", kTrueType, 0, true, -1, 0, false},
        {"true", 0x74727565, 0, true, -1, 0, false}, // TrueType outlines, though not 1.0
        {"OTTO", 0x4F54544F, 0, true, -1, 1, false},
        {"CUBE", 0x43554245, 0, true, -1, 0, true},
        {"2.0", 0x00020000, 0, false, -1, 0, false}, // reading checks no version
        {"257 tables", kTrueType, 257, false, ot::kBadDirectory, 0, false},
    };
    for (const Case &c : cases) {
        std::string file = sfntFile(c.version, {{"head", headBytes()}});
        if (c.count)
            file = withU16At(file, 4, c.count);
        ReadFont font(file);
        EXPECT_EQ(font.container.validate(), c.valid) << c.name;
        const int code = thrownCode([&] { font.container.readDirectory(); });
        EXPECT_EQ(code, c.readCode) << c.name;
        if (code == -1) {
            EXPECT_EQ(font.container.outlineKind, c.outlineKind) << c.name;
            EXPECT_EQ(font.container.cubicOutlines, c.cubic) << c.name;
        }
    }
    // No tables at all.
    std::string empty;
    sfnttest::putU32(empty, kTrueType);
    empty += std::string(8, '\0');
    ReadFont none(empty);
    EXPECT_FALSE(none.container.validate());
    EXPECT_EQ(thrownCode([&] { none.container.readDirectory(); }), ot::kBadDirectory);
}

TEST(FontFileDirectory, HeadIsRequiredAndCanBeBad)
{
    ReadFont noHead(sfntFile(kTrueType, {{"zzzz", "abcd"}}));
    EXPECT_FALSE(noHead.container.validate());
    EXPECT_EQ(thrownCode([&] { noHead.container.readDirectory(); }), 10);

    std::string head = headBytes();
    head[12] = 0; // magic number
    ReadFont badMagic(sfntFile(kTrueType, {{"head", head}}));
    EXPECT_FALSE(badMagic.container.validate());
}

TEST(FontFileDirectory, RecordsAreCheckedOneByOne)
{
    // 256 records of one tag: accepted, the last replaces the others.
    std::vector<std::pair<std::string, std::string>> many(255, {"zzzz", "x"});
    many.emplace_back("head", headBytes());
    ReadFont font(sfntFile(kTrueType, many));
    EXPECT_TRUE(font.container.validate());
    EXPECT_EQ(font.container.readDirectory(), 2u);
    EXPECT_EQ(font.container.table(tagOf("zzzz"), false)->offset, 12u + 16 * 256 + 4 * 254);

    // Offset beyond the input: code 1.
    std::string past = sfntFile(kTrueType, {{"head", headBytes()}, {"zzzz", "abcd"}});
    past = withU16At(past, 12 + 16 + 8, 0x7FFF);
    ReadFont bad(past);
    EXPECT_FALSE(bad.container.validate());
    EXPECT_EQ(thrownCode([&] { bad.container.readDirectory(); }), ot::kBadDirectory);
}

TEST(FontFileDirectory, ReadersStayInsideTheirOwnRange)
{
    // An OS/2 record of 10 bytes followed by the bytes of a long table: the reader must
    // not take the neighbour's bytes for its own.
    const std::string file = sfntFile(kTrueType, {{"head", headBytes()}, {"OS/2", std::string(10, '\0')},
                                                  {"zzzz", std::string(200, '\1')}});
    ReadFont font(file);
    font.container.readDirectory();
    testing::internal::CaptureStderr();
    EXPECT_EQ(thrownCode([&] { font.container.table(tagOf("OS/2"), true); }), ot::kTableNotLoaded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error (OT exception): 2\n");

    // A record whose offset + length passes the end, each within the size, is listed;
    // reading or copying it is a read error.
    std::string overrun = sfntFile(kTrueType, {{"head", headBytes()}, {"cvt ", "abcdefgh"}});
    const std::size_t lengthField = 12 + 16 + 12;
    overrun = withU16At(overrun, lengthField + 2, 40);
    ReadFont listed(overrun);
    EXPECT_EQ(listed.container.readDirectory(), 2u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(thrownCode([&] { listed.container.table(tagOf("cvt "), true); }), ot::kTableNotLoaded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error (OT exception): 2\n");
}

class FixedServer : public ot::TableServer {
public:
    std::map<std::string, std::string> tables;

    const std::uint8_t *tableData(ot::Tag tag, std::uint32_t &length) override
    {
        const auto found = tables.find(bm::tagToString(tag));
        if (found == tables.end())
            return nullptr;
        length = static_cast<std::uint32_t>(found->second.size());
        return reinterpret_cast<const std::uint8_t *>(found->second.data());
    }
    bool hasTable(ot::Tag tag) override
    {
        const auto found = tables.find(bm::tagToString(tag));
        return found != tables.end() && !found->second.empty();
    }
};

TEST(FontFileDirectory, ServedTablesAreRawAndNeedNoHead)
{
    FixedServer server;
    server.tables = {{"CFF ", "cff"}, {"cvt ", std::string()}, {"name", "nm"}, {"zzzz", "not asked"}};
    ot::FontFile container(&server);
    EXPECT_TRUE(container.validate());
    EXPECT_EQ(container.readDirectory(), 2u);
    EXPECT_EQ(container.outlineKind, 1);
    ot::Table *name = container.table(tagOf("name"), false);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->state, ot::TableState::Raw);
    EXPECT_EQ(std::string(name->rawData.begin(), name->rawData.end()), "nm");
    EXPECT_EQ(container.table(tagOf("cvt "), false), nullptr);
}

// head, glyf, loca, DSIG and an unlisted capital tag, read from a file in another order.
std::string fiveTableFile()
{
    return sfntFile(kTrueType, {{"ZZZZ", "unlisted"},
                                {"loca", std::string("\0\0\0\4", 4)},
                                {"DSIG", std::string("\0\0\0\1\0\0\0\0", 8)},
                                {"glyf", "12345"},
                                {"head", headBytes()}});
}

TEST(FontFileWrite, RecommendedOrderForDataAndTagOrderForTheDirectory)
{
    ReadFont font(fiveTableFile());
    font.container.readDirectory();
    const std::string out = writtenFile(font.container, true);
    EXPECT_EQ(dataOrder(out), (std::vector<std::string>{"head", "glyf", "loca", "DSIG", "ZZZZ"}));
    // Capitals sort before lower case.
    EXPECT_EQ(directoryTags(out), (std::vector<std::string>{"DSIG", "ZZZZ", "glyf", "head", "loca"}));
    // 5 tables: searchRange 16 * 4, entrySelector 2, rangeShift 80 - 64.
    EXPECT_EQ(sfnttest::getU16(out, 6), 64);
    EXPECT_EQ(sfnttest::getU16(out, 8), 2);
    EXPECT_EQ(sfnttest::getU16(out, 10), 16);
}

TEST(FontFileWrite, ChecksumsPaddingAndAdjustmentAgree)
{
    ReadFont font(fiveTableFile());
    font.container.readDirectory();
    const std::string out = writtenFile(font.container, true);
    for (const auto &e : directoryOf(out)) {
        EXPECT_EQ(e.offset % 4, 0u) << e.tag;
        const std::string padded = out.substr(e.offset, (e.length + 3) / 4 * 4);
        std::string data = padded;
        if (e.tag == "head")
            data.replace(8, 4, std::string(4, '\0')); // taken with a zero adjustment
        EXPECT_EQ(e.checksum, sfnttest::wordSum(data)) << e.tag;
    }
    // glyf holds 5 bytes: 3 zero bytes of padding follow.
    const auto glyf = directoryOf(out)[2];
    EXPECT_EQ(glyf.length, 5u);
    EXPECT_EQ(out.substr(glyf.offset, 8), std::string("12345\0\0\0", 8));
    // The whole file sums to the magic number.
    EXPECT_EQ(sfnttest::wordSum(out), 0xB1B0AFBAu);
}

TEST(FontFileWrite, SearchFieldsFollowTheTableCount)
{
    struct Case {
        std::size_t count;
        std::uint16_t searchRange, entrySelector, rangeShift;
    };
    const Case cases[] = {{1, 16, 0, 0}, {11, 128, 3, 48}, {16, 256, 4, 0}, {17, 256, 4, 16}};
    for (const Case &c : cases) {
        std::vector<std::pair<std::string, std::string>> tables{{"head", headBytes()}};
        for (std::size_t i = 1; i < c.count; ++i)
            tables.emplace_back(std::string("t") + static_cast<char>('a' + i / 10) + static_cast<char>('a' + i % 10) + "x",
                                "data");
        ReadFont font(sfntFile(kTrueType, tables));
        font.container.readDirectory();
        const std::string out = writtenFile(font.container, true);
        EXPECT_EQ(sfnttest::getU16(out, 4), c.count);
        EXPECT_EQ(sfnttest::getU16(out, 6), c.searchRange) << c.count;
        EXPECT_EQ(sfnttest::getU16(out, 8), c.entrySelector) << c.count;
        EXPECT_EQ(sfnttest::getU16(out, 10), c.rangeShift) << c.count;
        EXPECT_EQ(directoryOf(out).front().offset, 12 + 16 * c.count) << c.count;
    }
}

TEST(FontFileWrite, WritingTheWrittenFileAgainGivesTheSameBytes)
{
    ReadFont font(fiveTableFile());
    font.container.readDirectory();
    std::stringstream first;
    font.container.setStreams(&first);
    font.container.write(true, false);
    const std::string once = first.str();
    // Every table is now Written: copied from the first output, head serialised again.
    std::stringstream second;
    second << once;
    font.container.setStreams(&second);
    font.container.write(true, false);
    EXPECT_EQ(second.str(), once);
}

TEST(FontFileWrite, FileOrderPutsNewTablesFirstAndTheSignatureLast)
{
    ReadFont font(sfntFile(kTrueType, {{"ZZZZ", "unlisted"}, {"glyf", "12345"}, {"head", headBytes()}}));
    font.container.readDirectory();
    font.container.addTable(std::make_unique<ot::tBinary>(tagOf("prep"), std::vector<std::uint8_t>{0xB0, 1}));
    font.container.tables.back()->owner = &font.container;
    font.container.addSignature({1, 2, 3});
    const std::string out = writtenFile(font.container, false);
    EXPECT_EQ(dataOrder(out), (std::vector<std::string>{"prep", "ZZZZ", "glyf", "head", "DSIG"}));
    // One format-1 record of 3 bytes: 8 + 12 + 8 + 3.
    EXPECT_EQ(sfnttest::tableBytesOf(out, "DSIG").size(), 31u);
}

TEST(FontFileWrite, NoSignatureLeavesTheDsigOut)
{
    ReadFont font(fiveTableFile());
    font.container.readDirectory();
    const std::string out = writtenFile(font.container, true, true);
    EXPECT_EQ(directoryTags(out), (std::vector<std::string>{"ZZZZ", "glyf", "head", "loca"}));
    EXPECT_EQ(sfnttest::wordSum(out), 0xB1B0AFBAu);
}

TEST(FontFileWrite, AFailingTableGetsNoRecordAndTheCallerIsTold)
{
    // "cvt " claims 40 bytes where 8 are left: its copy fails.
    std::string file = sfntFile(kTrueType, {{"head", headBytes()}, {"glyf", "glyphs!!"}, {"cvt ", "abcdefgh"}});
    file = withU16At(file, 12 + 2 * 16 + 12 + 2, 40);
    ReadFont font(file);
    font.container.readDirectory();
    std::stringstream out;
    font.container.setOutputStream(&out);
    font.container.outputStream->in = &out;
    testing::internal::CaptureStderr();
    EXPECT_EQ(thrownCode([&] { font.container.write(true, false); }), ot::kReadError);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error (OT exception): 2\n");
    // The rest is a consistent font without it.
    const std::string written = out.str();
    EXPECT_EQ(directoryTags(written), (std::vector<std::string>{"glyf", "head"}));
    EXPECT_EQ(sfnttest::tableBytesOf(written, "glyf"), "glyphs!!");
    EXPECT_EQ(sfnttest::wordSum(written), 0xB1B0AFBAu);
}

TEST(FontFileWrite, TestFontsWriteBackTableForTable)
{
    for (const char *name : {"DejaVuSans.ttf", "NotoSans-Regular.ttf", "NimbusRoman-Bold.otf"}) {
        const std::string path = bmtest::systemFont(name);
        if (path.empty()) {
            ADD_FAILURE() << name << " is not installed";
            continue;
        }
        const std::string original = sfnttest::fileBytes(path);
        ReadFont font(original);
        ASSERT_TRUE(font.container.validate()) << name;
        font.container.readDirectory();
        const std::string out = writtenFile(font.container, false);
        const auto before = directoryOf(original);
        const auto after = directoryOf(out);
        ASSERT_EQ(after.size(), before.size()) << name;
        for (const auto &e : before) {
            std::string data = original.substr(e.offset, e.length);
            std::string rewritten = sfnttest::tableBytesOf(out, e.tag);
            if (e.tag == "head") { // the adjustment depends on the directory
                data.replace(8, 4, std::string(4, '\0'));
                rewritten.replace(8, 4, std::string(4, '\0'));
            }
            EXPECT_EQ(rewritten, data) << name << " " << e.tag;
        }
        EXPECT_EQ(dataOrder(out), dataOrder(original)) << name;
        EXPECT_EQ(sfnttest::wordSum(out), 0xB1B0AFBAu) << name;
    }
}

TEST(FontFile, RemovingAndFindingTables)
{
    std::stringstream file;
    ot::FontFile container(&file);
    ot::Table *head = container.createAndAddTable(tagOf("head"));
    EXPECT_EQ(container.addTable(std::unique_ptr<ot::Table>(head)), head); // already held
    ASSERT_EQ(container.tables.size(), 1u);
    EXPECT_EQ(container.findTableNode(tagOf("name")), container.tables.end());
    EXPECT_TRUE(container.removeTable(tagOf("head")));
    EXPECT_FALSE(container.removeTable(tagOf("head")));
}

} // namespace
