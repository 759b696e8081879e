#include "brelmark/style/NameIdKeys.h"
#include "brelmark/style/StyleWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(NameIdKeys, KeysInNameIdOrder)
{
    const char *const keys[] = {
        "copyright", "family",      "subfamily",     "uid",         "full",        "tt_version",
        "postscript", "trademark",  "source",        "designer",    "description", "url_vendor",
        "url_designer", "license",  "url_license",   "reserved",    "pref_family", "pref_subfamily",
        "compatible", "sample_text", "cid",          "wws_family",  "wws_subfamily",
    };
    for (std::uint32_t id = 0; id < 23; ++id) {
        EXPECT_EQ(bm::nameIdKey(id), keys[id]);
        EXPECT_EQ(bm::nameIdForKey(keys[id]), static_cast<std::int32_t>(id));
    }
    EXPECT_EQ(bm::nameIdKey(23), "");
    EXPECT_EQ(bm::nameIdKey(0xFFFFFFFF), "");
    EXPECT_EQ(bm::nameIdForKey("Family"), -1);
    EXPECT_EQ(bm::nameIdForKey(""), -1);
}

TEST(StyleWords, WidthWordsByClass)
{
    struct Case {
        std::uint32_t widthClass;
        const char *plain;
        const char *monospaced;
    };
    const Case cases[] = {
        {0, "UltraCondensed", "UltraCondensed"}, {1, "UltraCondensed", "Mono UltCond"},
        {3, "Condensed", "Mono Cond"},           {5, "Normal", "Monospaced"},
        {6, "SemiExpanded", "Mono SemExp"},      {9, "UltraExpanded", "Mono UltExp"},
        {10, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(bm::widthNameFromClass(c.widthClass, false), c.plain) << c.widthClass;
        EXPECT_EQ(bm::widthNameFromClass(c.widthClass, true), c.monospaced) << c.widthClass;
    }
}

TEST(StyleWords, WeightWordBands)
{
    const std::pair<std::uint32_t, const char *> cases[] = {
        {0, "Thin"},       {150, "Thin"},     {151, "ExtraLight"}, {250, "ExtraLight"}, {251, "Light"},
        {350, "Light"},    {351, "Regular"},  {425, "Regular"},    {426, "News"},       {475, "News"},
        {476, "Medium"},   {551, "SemiBold"}, {650, "SemiBold"},   {651, "Bold"},       {750, "Bold"},
        {751, "ExtraBold"}, {826, "Heavy"},   {875, "Heavy"},      {876, "Black"},      {925, "Black"},
        {926, "ExtraBlack"}, {60000, "ExtraBlack"},
    };
    for (const auto &[weightClass, word] : cases)
        EXPECT_EQ(bm::weightNameFromClass(weightClass), word) << weightClass;
}

TEST(StyleWords, WordsFoundInNames)
{
    using Finder = std::int64_t (*)(std::string_view, std::int64_t &, std::int32_t &);
    struct Case {
        Finder find;
        const char *name;
        std::int64_t position;
        std::int64_t length;
        std::int32_t value;
    };
    const Case cases[] = {
        {bm::weightClassFromName, "Bold Condensed Italic", 0, 4, 700},
        {bm::widthClassFromName, "Bold Condensed Italic", 5, 9, 3},
        {bm::slopeFromName, "Bold Condensed Italic", 15, 6, -12},
        {bm::weightClassFromName, "Sans Extra Bold", 5, 10, 800},  // the compound wins over "Bold"
        {bm::weightClassFromName, "Black Ultra Black", 6, 11, 950}, // wherever it stands
        {bm::weightClassFromName, "Demibold", 0, 8, 600},
        {bm::widthClassFromName, "Mono Cond", 0, 9, 3},
        {bm::widthClassFromName, "Semi-expanded", 0, 13, 6},
        {bm::slopeFromName, "Serif Oblique", 6, 7, 12},
        {bm::slopeFromName, "Upright", 0, 7, 0},
        {bm::slopeFromName, "italic", -1, 0, 0}, // case matters
        {bm::weightClassFromName, "Caption", -1, 0, 0},
        {bm::weightClassFromName, "", -1, 0, 0},
    };
    for (const Case &c : cases) {
        std::int64_t length = 99;
        std::int32_t value = 99;
        EXPECT_EQ(c.find(c.name, length, value), c.position) << c.name;
        EXPECT_EQ(length, c.length) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST(StyleWords, WholeWordsIgnoreCase)
{
    std::int32_t value = 0;
    EXPECT_TRUE(bm::weightClassOfWord("semibold", value));
    EXPECT_EQ(value, 600);
    EXPECT_FALSE(bm::weightClassOfWord("Bold Italic", value));
    EXPECT_TRUE(bm::widthClassOfWord("MONOSPACED", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(bm::slopeOfWord("Plain", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(bm::slopeOfWord("", value));
}

} // namespace
