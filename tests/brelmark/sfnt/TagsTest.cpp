#include "brelmark/sfnt/Tags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

ot::Tag tagOf(const std::string &text)
{
    ot::Tag tag = 0;
    bm::tagFromStdString(tag, text);
    return tag;
}

} // namespace

TEST(Tags, BuildFromTextPaddedWithSpaces)
{
    const struct { const char *text; const char *bytes; } cases[] = {
        {"", "    "},
        {"ab", "ab  "},
        {"cmap", "cmap"},
        {"kerning", "kern"},
        {nullptr, "    "},
    };
    for (const auto &c : cases) {
        ot::Tag tag = 0;
        bm::tagFromString(tag, c.text);
        EXPECT_EQ(bm::tagToString(tag), c.bytes) << (c.text ? c.text : "(null)");
    }
    // The tag word holds the bytes in file order.
    ot::Tag tag = 0;
    bm::tagFromString(tag, "OS/2");
    EXPECT_EQ(std::memcmp(&tag, "OS/2", 4), 0);
}

TEST(Tags, KeepEmbeddedZeroBytes)
{
    const ot::Tag tag = tagOf(std::string("a\0b", 3));
    EXPECT_EQ(bm::tagToString(tag), std::string("a\0b ", 4));
    EXPECT_STREQ(bm::tagToCString(tag), "a");
    EXPECT_STREQ(bm::tagToCString(tagOf("DSIG")), "DSIG");
    EXPECT_STREQ(bm::tagToCString(tagOf("ab")), "ab  ");
}

TEST(Tags, EqualTheFirstFourCharacters)
{
    const struct { std::string tag; const char *text; bool equal; } cases[] = {
        {"cmap", "cmap", true},
        {"cmap", "cmapper", true},
        {"cmap", "cmaq", false},
        {"ab", "ab", false}, // the tag is space padded
        {"ab", "ab  ", true},
        {std::string("ab\0\0", 4), "ab", true},
        {std::string("ab\0x", 4), "ab", true}, // both end at the zero byte
        {"    ", "", false},
        {std::string(4, '\0'), nullptr, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::tagEquals(tagOf(c.tag), c.text), c.equal) << c.tag << " / " << (c.text ? c.text : "(null)");
}

TEST(Tags, OrderByteByByte)
{
    std::vector<ot::Tag> tags;
    for (const char *text : {"glyf", "head", "cmap", "OS/2", "CFF ", "\xA9" "abc", "cmaa"})
        tags.push_back(tagOf(text));
    std::sort(tags.begin(), tags.end(), ot::tagLess);
    std::vector<std::string> order;
    for (const ot::Tag tag : tags)
        order.push_back(bm::tagToString(tag));
    // Upper case sorts first; a byte above 0x7F sorts last (bytes are unsigned).
    EXPECT_EQ(order, (std::vector<std::string>{"CFF ", "OS/2", "cmaa", "cmap", "glyf", "head", "\xA9" "abc"}));

    EXPECT_TRUE(ot::tagGreater(tagOf("glyf"), tagOf("cmap")));
    EXPECT_FALSE(ot::tagGreater(tagOf("cmap"), tagOf("cmap")));
    EXPECT_FALSE(ot::tagLess(tagOf("cmap"), tagOf("cmap")));
}
