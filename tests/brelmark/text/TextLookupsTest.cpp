#include "brelmark/text/TextLookups.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextLookups, TrimWhitespace)
{
    const struct { const char *text; const char *trimmed; } cases[] = {
        {"  a b \t\n", "a b"},
        {"\t\n ", ""},
        {"", ""},
        {"a\r", "a\r"}, // a carriage return is not trimmed
        {"\ra ", "\ra"},
        {"x", "x"},
    };
    for (const auto &c : cases) {
        std::string text = c.text;
        bm::trimWhitespace(text);
        EXPECT_EQ(text, c.trimmed) << c.text;
    }
}

TEST(TextLookups, FindKeywordPrefersLaterEntries)
{
    const bm::KeywordEntry weights[] = {{"Light", 300}, {"Bold", 700}, {"ExtraBold", 800}};
    const struct {
        const char *text;
        std::int64_t position;
        std::int64_t length;
        std::int32_t value;
    } cases[] = {
        {"SemiBold Light", 4, 4, 700}, // Bold is later in the table than Light
        {"Light", 0, 5, 300},
        {"ExtraBold", 0, 9, 800},
        {"bold", -1, 0, 0},
        {"Regular", -1, 0, 0},
        {"", -1, 0, 0},
    };
    for (const auto &c : cases) {
        std::int64_t length = 99;
        std::int32_t value = 99;
        EXPECT_EQ(bm::findKeyword(weights, 3, c.text, length, value), c.position) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }

    const bm::KeywordEntry withEmpty[] = {{"Bold", 700}, {"", 400}};
    std::int64_t length = 99;
    std::int32_t value = 0;
    EXPECT_EQ(bm::findKeyword(withEmpty, 2, "SemiBold", length, value), 0);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(value, 400);
}
