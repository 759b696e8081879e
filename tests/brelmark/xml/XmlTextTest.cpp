#include "brelmark/xml/XmlText.h"

#include <gtest/gtest.h>

#include <string>

TEST(XmlEscape, EscapesMarkupAndNonAscii)
{
    const struct { std::string text; const char *escaped; } cases[] = {
        {"", ""},
        {"<a>", "&lt;a&gt;"},
        {"a\"b&c'd", "a&quot;b&amp;c&#39;d"},
        {"&amp;", "&amp;amp;"},
        {"Caf\xC3\xA9", "Caf&#xe9;"},
        {"\xF0\x9F\x98\x80!", "&#x1f600;!"},
        // Windows Western bytes.
        {"\xE9t\xE9", "&#xe9;t&#xe9;"},
        {"ab\xE9", "ab&#xe9;"},                 // an invalid byte after valid text too
        {"\xC3\xA9\xE9", "&#xe9;&#xe9;"},       // UTF-8 and Western mixed
        {"\x80", "&#x20ac;"},
        {"\x81", "&#x81;"},                     // undefined in 1252: kept as its code
        {"\xED\xA0\x80", "&#xed;&#xa0;&#x20ac;"}, // an encoded surrogate is no UTF-8
        // Characters XML does not allow are dropped; tab, LF and CR stay.
        {"a\tb\nc\rd", "a\tb\nc\rd"},
        {std::string("a\x02\x1F" "b\0c", 6), "abc"},
        {"x\xEF\xBF\xBEy", "xy"},               // U+FFFE
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::xmlEscape(c.text), c.escaped) << c.text;
}

TEST(XmlCharacters, CharRefAndHexUnicode)
{
    const struct { std::uint32_t unicode; const char *ref; const char *hex; } cases[] = {
        {'A', "A", "0041"},
        {'7', "7", "0037"},
        {'z', "z", "007A"},
        {0x2D, "&#x2d;", "002D"},
        {0x20, "&#x20;", "0020"},
        {0x20AC, "&#x20ac;", "20AC"},
        {0x1F600, "&#x1f600;", "1F600"},
        {0, "&#x0;", "0000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bm::xmlCharRef(c.unicode), c.ref) << c.unicode;
        EXPECT_EQ(bm::hexUnicode(c.unicode), c.hex) << c.unicode;
    }
}
