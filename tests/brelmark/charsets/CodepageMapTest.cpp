#include "brelmark/charsets/CodepageMap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using bm::CodepageMap;

namespace {

const CodepageMap *map(int index) { return bm::codepageMap(index); }

} // namespace

// Values of the codes 0x41, 0x80, 0x8A, 0xA4, 0xC8, 0xE9 and 0xFF as Python's
// codecs decode them, codes the code page leaves undefined holding themselves,
// and the fixed deviations of the built-in maps applied.
TEST(CodepageMap, MapsCodesLikePythonCodecs)
{
    const std::array<int, 7> codes = {0x41, 0x80, 0x8A, 0xA4, 0xC8, 0xE9, 0xFF};
    const struct { int index; const char *page; std::array<std::int32_t, 7> values; } maps[] = {
        {0, "cp1252", {0x0041, 0x20AC, 0x0160, 0x00A4, 0x00C8, 0x00E9, 0x00FF}},
        {1, "cp1250", {0x0041, 0x20AC, 0x0160, 0x00A4, 0x010C, 0x00E9, 0x02D9}},
        {2, "cp1251", {0x0041, 0x0402, 0x0409, 0x00A4, 0x0418, 0x0439, 0x044F}},
        {3, "cp1253", {0x0041, 0x20AC, 0x008A, 0x00A4, 0x0398, 0x03B9, 0xF8FB}},
        {4, "cp1254", {0x0041, 0x20AC, 0x0160, 0x00A4, 0x00C8, 0x00E9, 0x00FF}},
        {5, "cp1255", {0x0041, 0x0080, 0x008A, 0x00A4, 0x05B8, 0x05D9, 0xF896}},
        {6, "cp1256", {0x0041, 0x20AC, 0x008A, 0x00A4, 0x0628, 0x00E9, 0xF899}},
        {7, "cp1257", {0x0041, 0x20AC, 0x008A, 0x00A4, 0x010C, 0x00E9, 0x02D9}},
        {8, "cp1258", {0x0041, 0x20AC, 0x008A, 0x00A4, 0x00C8, 0x00E9, 0x00FF}},
        {9, "mac_roman", {0x0041, 0x00C4, 0x00E4, 0x00A7, 0x00BB, 0x00C8, 0x02C7}},
        {10, "koi8_r", {0x0041, 0x2500, 0x253C, 0x2553, 0x0445, 0x0418, 0x042A}},
        {11, "iso8859_2", {0x0041, 0x0080, 0x008A, 0x00A4, 0x010C, 0x00E9, 0x02D9}},
        {12, "cp437", {0x0041, 0x00C7, 0x00E8, 0x00F1, 0x255A, 0x0398, 0x00A0}},
        {13, "cp500", {0x00A0, 0x00D8, 0x00AB, 0x0075, 0x0048, 0x005A, 0x009F}},
        {14, "cp737", {0x0041, 0x0391, 0x039B, 0x03BD, 0x255A, 0x03CE, 0x00A0}},
        {15, "cp775", {0x0041, 0x0106, 0x0156, 0x017C, 0x255A, 0x0137, 0x00A0}},
        {16, "cp850", {0x0041, 0x00C7, 0x00E8, 0x00F1, 0x255A, 0x00DA, 0x00A0}},
        {17, "cp852", {0x0041, 0x00C7, 0x0150, 0x0104, 0x255A, 0x00DA, 0x00A0}},
        {18, "cp855", {0x0041, 0x0452, 0x0456, 0x0446, 0x255A, 0x0436, 0x00A0}},
        {19, "cp857", {0x0041, 0x00C7, 0x00E8, 0x00F1, 0x255A, 0x00DA, 0x00A0}},
        {20, "cp860", {0x0041, 0x00C7, 0x00E8, 0x00F1, 0x255A, 0x0398, 0x00A0}},
        {21, "cp861", {0x0041, 0x00C7, 0x00E8, 0x00C1, 0x255A, 0x0398, 0x00A0}},
        {22, "cp863", {0x0041, 0x00C7, 0x00E8, 0x00A8, 0x255A, 0x0398, 0x00A0}},
        {23, "cp865", {0x0041, 0x00C7, 0x00E8, 0x00F1, 0x255A, 0x0398, 0x00A0}},
        {24, "cp866", {0x0041, 0x0410, 0x041A, 0x0434, 0x255A, 0x0449, 0x00A0}},
        {25, "cp869", {0x0041, 0x0080, 0x00A6, 0x0391, 0x255A, 0x03BF, 0x00A0}},
        {26, "cp875", {0x0391, 0x0385, 0x03B1, 0x0075, 0x0048, 0x005A, 0x009F}},
        {27, "symbol", {0xF041, 0xF080, 0xF08A, 0xF0A4, 0xF0C8, 0xF0E9, 0xF0FF}},
    };
    for (const auto &m : maps)
        for (std::size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(CodepageMap::unicodeAt(map(m.index), codes[i]), m.values[i])
                << m.page << " code " << codes[i];
}

TEST(CodepageMap, KeepsTheFixedDeviations)
{
    const struct { int index; int code; std::int32_t value; } cases[] = {
        {0, 2, -1}, {0, 3, -1}, {0, 142, 142}, {0, 158, 158}, {0, 0x81, 0x81}, {0, 0x9F, 0x0178},
        {3, 170, 0xF8F9}, {3, 210, 0xF8FA},
        {5, 202, 0x05BA}, {5, 212, 0xF888}, {5, 223, 0xF893}, {5, 251, 0xF894}, {5, 252, 0xF895},
        {6, 138, 138}, {6, 143, 143}, {6, 152, 152}, {6, 154, 154}, {6, 159, 159},
        {6, 170, 0xF897}, {6, 192, 0xF898},
        {7, 161, 0xF8FC}, {7, 165, 0xF8FD},
        {9, 189, 0x2126}, {9, 240, 0xF8FF},
        {19, 213, 0xF8BB}, {19, 231, 0xF8BC}, {19, 242, 0xF8BD},
        {27, 0, 0xF000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CodepageMap::unicodeAt(map(c.index), c.code), c.value) << c.index << " code " << c.code;
}

TEST(CodepageMap, CodeForUnicodeFindsTheLowestCode)
{
    EXPECT_EQ(CodepageMap::codeForUnicode(map(9), 0x2126), 189);
    EXPECT_EQ(CodepageMap::codeForUnicode(map(9), 0x03A9), 0xFFFF);
    EXPECT_EQ(CodepageMap::codeForUnicode(map(0), 0x017D), 0xFFFF);
    EXPECT_EQ(CodepageMap::codeForUnicode(map(0), 0x20AC), 0x80);
    EXPECT_EQ(CodepageMap::codeForUnicode(map(0), -1), 2);
    EXPECT_EQ(CodepageMap::codeForUnicode(map(13), 0x41), 0xC1); // EBCDIC
    EXPECT_EQ(CodepageMap::codeForUnicode(nullptr, 0x41), 0xFFFF);
    EXPECT_EQ(CodepageMap::unicodeAt(nullptr, 0x41), -1);
}

TEST(CodepageMap, IndexesAndRangeNames)
{
    EXPECT_EQ(map(28), nullptr);
    EXPECT_EQ(map(-1), nullptr);
    EXPECT_EQ(map(9)->rangeBit, 29);
    EXPECT_EQ(map(27)->rangeBit, 0xFFFF);

    const struct { int index; const char *name; } cases[] = {
        {0, "1252 Latin 1"}, {9, " Macintosh Character Set (US Roman)"}, {12, "437 US"},
        {19, "857 IBM Turkish"}, {25, "869 IBM Greek"},
        {10, nullptr}, {11, nullptr}, {13, nullptr}, {26, nullptr}, {27, nullptr}, {28, nullptr},
    };
    for (const auto &c : cases) {
        const char *name = bm::codepageMapName(c.index);
        if (c.name) {
            EXPECT_STREQ(name, c.name) << c.index;
        } else {
            EXPECT_EQ(name, nullptr) << c.index;
        }
    }
    EXPECT_STREQ(bm::codepageRangeName(61), "708 Arabic; ASMO 708");
    EXPECT_STREQ(bm::codepageRangeName(31), " Symbol Character Set");
    EXPECT_EQ(bm::codepageRangeName(9), nullptr);
    EXPECT_EQ(bm::codepageRangeName(0xFFFF), nullptr);
}
