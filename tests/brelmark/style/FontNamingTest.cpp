#include "brelmark/style/FontNaming.h"
#include "brelmark/style/StyleWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

bm::FontNaming namingOf(const char *weight, const char *width, const char *slope, const char *other = "")
{
    bm::FontNaming naming;
    naming.weightWord = weight;
    naming.widthWord = width;
    naming.slopeWord = slope;
    naming.otherWords = other;
    return naming;
}

TEST(FontNaming, StyleWordsBothWays)
{
    bm::FontNaming naming = namingOf("Bold", "Condensed", "Italic");
    const std::string name = naming.styleName(31);
    EXPECT_EQ(name, "Bold Condensed Italic");

    std::int64_t length = 0;
    std::int32_t value = 0;
    bm::weightClassFromName(name, length, value);
    EXPECT_EQ(bm::weightNameFromClass(static_cast<std::uint32_t>(value)), "Bold");
    std::uint8_t monospaced = 7;
    const std::int32_t widthClass = bm::FontNaming::splitStyleWords(name, monospaced);
    EXPECT_EQ(bm::widthNameFromClass(static_cast<std::uint32_t>(widthClass), monospaced != 0), "Condensed");
    bm::slopeFromName(name, length, value);
    EXPECT_EQ(value, -12);
    EXPECT_EQ(bm::FontNaming::stripStyleWords(name), "");
}

TEST(FontNaming, StyleNames)
{
    struct Case {
        const char *weight;
        const char *width;
        const char *slope;
        const char *other;
        std::size_t limit;
        const char *name;
    };
    const Case cases[] = {
        {"Regular", "Normal", "Plain", "", 31, "Regular"},
        {"regular", "normal", "plain", "Display", 31, "Display"},
        {"bold", "normal", "italic", "", 31, "bold italic"},
        {"SemiBold", "Condensed", "Italic", "", 31, "SemiBold Condensed Italic"},
        {"Light", "Normal", "Plain", "Display Caption", 31, "Light Display Caption"},
        // Too long: the further words go.
        {"ExtraLight", "SemiExpanded", "Oblique", "Display Caption Text", 31, "ExtraLight SemiExpanded Oblique"},
        {"Regular", "Normal", "Plain", "Display Caption Text", 10, "Regular"},
    };
    for (const Case &c : cases) {
        bm::FontNaming naming = namingOf(c.weight, c.width, c.slope, c.other);
        EXPECT_EQ(naming.styleName(c.limit), c.name);
    }
}

TEST(FontNaming, EmptyWordsComeFromTheClasses)
{
    bm::FontNaming naming;
    naming.weightWord.clear();
    naming.widthWord.clear();
    naming.slopeWord.clear();
    naming.weight = 700;
    naming.width = 3;
    naming.flags = 1;
    EXPECT_EQ(naming.styleName(31), "Bold Condensed Italic");
    EXPECT_EQ(naming.weightWord, "Bold");
}

TEST(FontNaming, NormaliseReplacesUnknownWords)
{
    bm::FontNaming naming = namingOf("Fancy", "Roomy", "Wobbly", "italic");
    naming.weight = 650;
    naming.width = 4.5;
    naming.flags = 1;
    naming.normalise();
    EXPECT_EQ(naming.weightWord, "SemiBold");
    EXPECT_EQ(naming.widthWord, "SemiCondensed");
    EXPECT_EQ(naming.slopeWord, "Italic");
    EXPECT_EQ(naming.otherWords, ""); // a slope word alone is no further word

    naming = namingOf("extrabold", "condensed", "oblique", "Display");
    naming.normalise();
    EXPECT_EQ(naming.weightWord, "extrabold"); // known words stay as written
    EXPECT_EQ(naming.otherWords, "Display");
}

TEST(FontNaming, WordsForClasses)
{
    const std::pair<double, const char *> weights[] = {
        {-1, "Regular"}, {0, "Thin"}, {150, "Thin"}, {151, "ExtraLight"}, {425, "Regular"},
        {426, "News"},   {650, "SemiBold"}, {651, "Bold"}, {926, "ExtraBlack"}, {1e9, "ExtraBlack"},
    };
    bm::FontNaming naming;
    for (const auto &[weight, word] : weights) {
        naming.weight = weight;
        EXPECT_EQ(naming.weightName(), word) << weight;
    }
    struct WidthCase {
        double width;
        const char *plain;
        const char *monospaced;
    };
    const WidthCase widths[] = {
        {0, "Normal", "Monospaced"},           {0.5, "Normal", "Normal"},
        {0.51, "UltraCondensed", "UltraCondensed"}, {4.5, "SemiCondensed", "SemiCondensed"},
        {4.6, "Normal", "Normal"},             {-3, "Normal", "Normal"},
        {9.01, "UltraExpanded", "Mono UltExp"},
    };
    for (const WidthCase &c : widths) {
        naming.width = c.width;
        naming.monospaced = false;
        EXPECT_EQ(naming.widthName(), c.plain) << c.width;
        naming.monospaced = true;
        EXPECT_EQ(naming.widthName(), c.monospaced) << c.width;
    }
}

TEST(FontNaming, FamilyNameKeepsWhatStyleLinkingCannotSay)
{
    bm::FontNaming naming = namingOf("SemiBold", "Condensed", "Italic");
    naming.family = "Sample Serif";
    EXPECT_EQ(naming.familyName(31, false), "Sample Serif SemiBold Condensed");
    EXPECT_EQ(naming.familyName(31, true), "Sample Serif SemiBold Condensed Italic");
    naming = namingOf("Bold", "Normal", "Plain", "Display");
    naming.family = "Sample Serif";
    EXPECT_EQ(naming.familyName(31, true), "Sample Serif Display");
    naming.family.clear();
    EXPECT_EQ(naming.familyName(31, true), "Display");
}

TEST(FontNaming, FullAndPostScriptNames)
{
    bm::FontNaming naming;
    naming.family = "Sans";
    naming.style = "Bold";
    EXPECT_EQ(naming.fullName(31), "Sans Bold");
    EXPECT_EQ(naming.fullName(6), "Sans B");
    naming.family.clear();
    EXPECT_EQ(naming.fullName(31), "Bold");

    struct Case {
        const char *family;
        const char *style;
        std::size_t limit;
        const char *name;
    };
    const Case cases[] = {
        {"Sample Sans", "Bold Italic", 29, "SampleSans-BoldItalic"},
        {"Caf\xC3\xA9 Cr\xC3\xA8me", "Bold Italic", 29, "CafeCreme-BoldItalic"},
        {"Sample Sans", "   ", 29, "SampleSans"},
        {"Sample Serif Display", "ExtraLight SemiExpanded", 29, "SampleSerifDisplay-ExtraLight"},
        {"\xEF\xAC\x81ne", "2", 29, "fne-2"}, // the ligature fi gives its first letter only
    };
    for (const Case &c : cases) {
        naming.family = c.family;
        naming.style = c.style;
        EXPECT_EQ(naming.postscriptName(c.limit), c.name) << c.family;
    }
    naming.family = "Bad\xFF";
    EXPECT_THROW(naming.postscriptName(29), std::range_error);
}

TEST(FontNaming, StripStyleWords)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Bold Condensed Italic", ""},  {"Semibold Italic Display", "Display"},
        {"Sans Extra Bold Oblique", "Sans"}, {"X Bold", "X"},
        {"XBold", ""},                  {"Sample Text", "Sample Text"},
        {"  Inner  Text  ", "Inner  Text"}, {"", ""},
    };
    for (const auto &[name, rest] : cases)
        EXPECT_EQ(bm::FontNaming::stripStyleWords(name), rest) << name;
}

TEST(FontNaming, WidthClassOfAName)
{
    struct Case {
        const char *name;
        std::int32_t widthClass;
        std::uint8_t monospaced; // starting from 7: untouched when nothing is found
    };
    const Case cases[] = {
        {"UltraBold Condensed", 3, 0}, {"Mono Cond", 3, 1},      {"Sans Monospaced", 5, 1},
        {"Sans Expanded Bold", 7, 0},  {"Family ExtraBold", 0, 7}, {"Normal", 0, 7}, // a weight word first
        {"", 0, 7},
    };
    for (const Case &c : cases) {
        std::uint8_t monospaced = 7;
        EXPECT_EQ(bm::FontNaming::splitStyleWords(c.name, monospaced), c.widthClass) << c.name;
        EXPECT_EQ(monospaced, c.monospaced) << c.name;
    }
}

} // namespace
