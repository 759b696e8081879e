#include "brelmark/text/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Pieces = std::vector<std::string>;

TEST(Strings, ComparesWithoutCase)
{
    const struct { const char *a; const char *b; bool equal; } cases[] = {
        {"Glyph", "GLYPH", true},
        {"a", "ab", false},
        {"", "", true},
        // Only ASCII letters fold: the UTF-8 bytes of é and É differ.
        {"\xC3\xA9", "\xC3\x89", false},
        {"[x]", "{X}", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bm::equalsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(bm::stringsEqual(c.a, c.b, false), c.equal) << c.a << " / " << c.b;
    }
    EXPECT_FALSE(bm::stringsEqual("Glyph", "GLYPH", true));
    EXPECT_TRUE(bm::stringsEqual("Glyph", "Glyph", true));
}

TEST(Strings, ComparesCStringsWithLimit)
{
    const struct { const char *a; const char *b; std::size_t n; bool noCase; bool exact; } cases[] = {
        {"ABCdef", "abcXYZ", 3, true, false},
        {"abcX", "abcY", 3, true, true},
        {"abc", "ABC", 0, true, false},
        {"abc", "abcd", 0, false, false},
        // Lengths cut to 3 are 2 and 3.
        {"ab", "abc", 3, false, false},
        {"abc", "ABCD", 3, true, false},
        // No limit means the whole texts in both modes.
        {"abc", "abd", 0, false, false},
        {nullptr, "a", 0, false, false},
        {"a", nullptr, 1, false, false},
        {nullptr, nullptr, 0, false, false},
    };
    for (const auto &c : cases) {
        const std::string label = std::string(c.a ? c.a : "null") + " / " + (c.b ? c.b : "null");
        EXPECT_EQ(bm::strEqualNoCase(c.a, c.b, c.n), c.noCase) << label << " n=" << c.n;
        EXPECT_EQ(bm::cstrEqual(c.a, c.b, c.n, false), c.noCase) << label << " n=" << c.n;
        EXPECT_EQ(bm::cstrEqual(c.a, c.b, c.n, true), c.exact) << label << " n=" << c.n;
    }
}

TEST(Strings, ConvertsAsciiCaseOnly)
{
    // U+00DC and the Latin-1 byte 0xC0 must survive untouched.
    EXPECT_EQ(bm::toLower("\xC3\x9Cmlaut-ABC \xC0"), "\xC3\x9Cmlaut-abc \xC0");
    EXPECT_EQ(bm::toUpper("\xC3\xBCmlaut-abc \xE0"), "\xC3\xBCMLAUT-ABC \xE0");

    const struct { const char *in; const char *out; } cases[] = {
        {"font-weight-name", "fontWeightName"},
        {"a--b", "aB"},
        {"end-", "end"},
        {"-x", "X"},
        {"-1a", "1a"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::dashToCamel(c.in), c.out) << c.in;
}

TEST(Strings, TrimsAndRemovesBlanks)
{
    // Bytes 0 to 32 are blanks; UTF-8 and Latin-1 bytes above 127 are not.
    const char raw[] = "\0\t \xC3\xA9 name \xC3\xBC\x1F ";
    const std::string padded(raw, sizeof raw - 1);
    EXPECT_EQ(bm::trim(padded), "\xC3\xA9 name \xC3\xBC");
    EXPECT_EQ(bm::trim("\xA0x\xA0"), "\xA0x\xA0");
    EXPECT_EQ(bm::trim(" \t\n"), "");
    EXPECT_EQ(bm::trim(""), "");
    EXPECT_EQ(bm::removeBlanks(padded), "\xC3\xA9name\xC3\xBC");
    // DEL is a control character and goes; bytes above 127 stay.
    EXPECT_EQ(bm::removeBlanks("a b\x7F\xA0"), "ab\xA0");
    // Master names made only of non-Latin characters keep every byte.
    EXPECT_EQ(bm::removeBlanks("\xE5\xA4\xAA \xE5\xAD\x97"), "\xE5\xA4\xAA\xE5\xAD\x97"); // 太 字
}

TEST(Strings, ValueAfterKey)
{
    std::string out;
    EXPECT_TRUE(bm::valueAfterKey("NAME   Latin 1  ", "NAME", out));
    EXPECT_EQ(out, "Latin 1");
    EXPECT_TRUE(bm::valueAfterKey("%%GROUP:\t", "%%GROUP:", out));
    EXPECT_EQ(out, "");

    out = "kept";
    EXPECT_FALSE(bm::valueAfterKey("NAM", "NAME", out));
    EXPECT_FALSE(bm::valueAfterKey(" NAME x", "NAME", out));
    EXPECT_FALSE(bm::valueAfterKey("NAME x", nullptr, out));
    EXPECT_EQ(out, "kept");
}

TEST(Strings, Splits)
{
    const struct { const char *source; const char *separator; bool skipEmpty; Pieces pieces; } cases[] = {
        {"a,,b,", ",", false, {"a", "", "b"}},
        {"a,,b,", ",", true, {"a", "b"}},
        {",a", ",", false, {"", "a"}},
        {",a", ",", true, {"a"}},
        {"", ",", false, {""}},
        {"", ",", true, {}},
        {",", ",", false, {""}},
        {"a::b:c", "::", false, {"a", "b:c"}},
        {"abc", ",", false, {"abc"}},
        {"a,b", "", false, {"a,b"}},
    };
    for (const auto &c : cases) {
        Pieces pieces = {"left over"};
        EXPECT_EQ(bm::split(c.source, pieces, c.separator, c.skipEmpty), static_cast<int>(c.pieces.size()))
            << c.source;
        EXPECT_EQ(pieces, c.pieces) << '"' << c.source << "\" skipEmpty=" << c.skipEmpty;
    }
}

TEST(Strings, JoinsAndIndents)
{
    EXPECT_EQ(bm::join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(bm::join({"", ""}, ","), ",");
    EXPECT_EQ(bm::join({"x"}, ","), "x");
    EXPECT_EQ(bm::join({}, ","), "");

    EXPECT_EQ(bm::indentString(3), "   ");
    EXPECT_EQ(bm::indentString(0), "");
    EXPECT_EQ(bm::indentString(-2), "");
}

TEST(Strings, EscapesJson)
{
    const struct { std::string in; std::string out; } cases[] = {
        {"plain \xC3\xA9 \x7F", "plain \xC3\xA9 \x7F"},
        {"say \"hi\" \\ now", "say \\\"hi\\\" \\\\ now"},
        {"\b\t\n\f\r", "\\b\\t\\n\\f\\r"},
        {"a\x1F" "b", "a\\u001fb"},
        {std::string("\0\x01\x0B", 3), "\\u0000\\u0001\\u000b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::jsonEscape(c.in), c.out) << c.out;
}
