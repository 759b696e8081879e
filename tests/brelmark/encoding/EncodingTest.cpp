#include "brelmark/encoding/Encodings.h"

#include "SmallNameTable.h"
#include "tests/brelmark/files/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class EncodingFile : public testing::Test {
protected:
    void SetUp() override { bmtest::loadSmallNameTable(); }

    static bm::Encoding load(const std::string &text, bool *loaded = nullptr)
    {
        std::istringstream in(text);
        bm::Encoding encoding;
        const bool ok = encoding.load(in);
        if (loaded)
            *loaded = ok;
        return encoding;
    }
};

TEST_F(EncodingFile, CounterOnlyMovesForward)
{
    // The 5 is below the counter (11 after "b 10") and is ignored: codes 0, 10, 11, 12, 13.
    const bm::Encoding encoding = load("%%MORVANE ENCODING: 7; Test\na\nb 10\nc\nd 5\ne\n");
    const struct { const char *name; int code; } cells[] = {{"a", 0}, {"b", 10}, {"c", 11}, {"d", 12}, {"e", 13}};
    for (const auto &cell : cells) {
        EXPECT_EQ(encoding.codeForName(cell.name), cell.code) << cell.name;
        EXPECT_EQ(encoding.nameAt(cell.code), cell.name);
    }
    EXPECT_EQ(encoding.id, 7);
    EXPECT_EQ(encoding.lastCode(), 13);
}

TEST_F(EncodingFile, NameLinesAreTokenisedAndRepeatedNamesKeepTheirFirstCell)
{
    const bm::Encoding encoding = load("%%MORVANE ENCODING: 1; Tokens\r\n"
                                       "\x01\t A,0x20;ignored\n"
                                       "B\n"
                                       "A\n"       // already in: skipped, the counter stays at 0x22
                                       "C\n"
                                       "\t \n"
                                       ";;,\n");
    EXPECT_EQ(encoding.name, "Tokens");
    EXPECT_EQ(encoding.codeForName("A"), 0x20);
    EXPECT_EQ(encoding.codeForName("B"), 0x21);
    EXPECT_EQ(encoding.codeForName("C"), 0x22);
    EXPECT_EQ(encoding.codeToAtom.size(), 3u);
}

TEST_F(EncodingFile, KeyLinesAndHeaderChecks)
{
    const bm::Encoding encoding = load("%%MORVANE ENCODING: -3; Keys\n%%GROUP: G\n%%Source: S\n"
                                       "%!Windows Charset: 238\n%!Windows Charset: x\n% comment\n");
    EXPECT_EQ(encoding.id, -3);
    EXPECT_EQ(encoding.group, "G");
    EXPECT_EQ(encoding.source, "S");
    EXPECT_EQ(encoding.windowsCharset, 238);
    EXPECT_TRUE(encoding.empty());
    EXPECT_EQ(encoding.lastCode(), 0);

    const char *refused[] = {"%%MORVANE ENCODING: 1 no semicolon\nA\n", "%%MORVANE ENCODING: ",
                             "\xEF\xBB\xBF%%MORVANE ENCODING: 1; BOM\nA\n", ""};
    for (const char *text : refused) {
        bool loaded = true;
        load(text, &loaded);
        EXPECT_FALSE(loaded) << text;
    }
}

TEST_F(EncodingFile, OverLongLineIsSkippedAndReadingGoesOn)
{
    const std::string longLine = "Aacute " + std::string(bm::Encoding::kMaxLineLength, ' ') + "9";
    const bm::Encoding encoding = load("%%MORVANE ENCODING: 1; Long\nA 65\n" + longLine + "\nB\n");
    EXPECT_FALSE(encoding.hasName("Aacute"));
    EXPECT_EQ(encoding.codeForName("B"), 66);
}

TEST_F(EncodingFile, CellsCarryTheUnicodeValuesOfTheirNames)
{
    // "uni0410" gets its value from its spelling; "mystery" has none.
    const bm::Encoding encoding = load("%%MORVANE ENCODING: 1; Values\nA 65\nmystery\nuni0410\nAacute 0xC1\n");
    EXPECT_EQ(encoding.unicodeAt(65), 0x41);
    EXPECT_EQ(encoding.unicodeAt(66), -1);
    EXPECT_EQ(encoding.unicodeAt(67), 0x410);
    EXPECT_TRUE(encoding.hasUnicode(0xC1));
    EXPECT_FALSE(encoding.hasUnicode(0x42));
    EXPECT_EQ(encoding.unicodeToCode.at(0xC1), 0xC1);

    EXPECT_TRUE(encoding.hasCode(66));
    EXPECT_FALSE(encoding.hasCode(-1));
    EXPECT_EQ(encoding.atomAt(-1), -1);
    EXPECT_EQ(encoding.atomAt(68), -1);
    EXPECT_EQ(encoding.nameAt(-5), "");
    EXPECT_FALSE(encoding.hasName(""));
    EXPECT_EQ(encoding.codeForName("absent"), -1);
}

TEST_F(EncodingFile, ListLoadsAnyFileSortsAndLooksUp)
{
    bmtest::TempFolder temp;
    temp.write("encoding/b.enc", "%%MORVANE ENCODING: 2; Beta\nA\n");
    temp.write("encoding/sub/a.txt", "%%MORVANE ENCODING: 1; Alpha\n%%GROUP: G\nA\n");
    temp.write("encoding/again.enc", "%%MORVANE ENCODING: 3; Beta\nB\n");
    temp.write("encoding/junk.enc", "not an encoding\n");

    bm::Encodings encodings;
    EXPECT_TRUE(encodings.loadFolder(temp / "encoding"));
    ASSERT_EQ(encodings.encodings.size(), 2u);
    encodings.sort();
    EXPECT_EQ(*encodings.encodingAt(0), "Alpha");
    EXPECT_EQ(*encodings.encodingAt(1), "Beta");
    EXPECT_EQ(encodings.encodingAt(2), nullptr);
    EXPECT_EQ(encodings.encodings[1].index, 1);
    EXPECT_EQ(encodings.indexOf("Beta"), 1);
    EXPECT_EQ(encodings.indexOf("Gamma"), -1);
    int position = 9;
    EXPECT_EQ(encodings.findEncoding("Gamma", &position), nullptr);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(encodings.nameForId(1), "Alpha");
    EXPECT_EQ(encodings.nameForId(5), "");
    EXPECT_FALSE(encodings.loadFile(temp / "encoding"));
}

} // namespace
