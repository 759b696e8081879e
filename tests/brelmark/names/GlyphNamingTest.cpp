#include "NameTableFixture.h"

#include "brelmark/names/GlyphNaming.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using bm::NamingMode;
using bmtest::SampleTable;

namespace {

const NamingMode Keep = NamingMode::Keep;
const NamingMode Friendly = NamingMode::Friendly;
const NamingMode Alternative = NamingMode::Alternative;
const NamingMode Production = NamingMode::Production;
const NamingMode UniUpper = NamingMode::UniUpper;
const NamingMode UniLower = NamingMode::UniLower;
const NamingMode Unknown = static_cast<NamingMode>(9);

// Resets the process-wide switch even when a check fails.
struct KeepWildcards {
    KeepWildcards() { bm::NameTable::keepWildcards = true; }
    ~KeepWildcards() { bm::NameTable::keepWildcards = false; }
};

} // namespace

TEST_F(SampleTable, NameForUnicodeWithMode)
{
    const struct {
        std::uint32_t value;
        NamingMode mode;
        bool fallback;
        const char *name;
    } cases[] = {
        {0xE9, Friendly, true, "eacuteNice"},
        {0xE9, Alternative, true, "eacuteAlt"},
        {0xE9, Production, true, "eacute"},
        {0xE9, UniUpper, true, "uni00E9"},
        {0xE9, UniLower, true, "uni00e9"},
        {0xE9, Keep, true, "eacute"},
        {0xE9, Unknown, true, "eacute"},
        // Two friendly names, no alternative one: the first, and for mode 2 the last.
        {0x42, Friendly, true, "Bee1"},
        {0x42, Alternative, true, "Bee2"},
        {0x42, Production, true, "B"},
        {0x41, Friendly, true, "A"},
        {0x44, Friendly, true, "Dee"},
        // Only an alias: nothing to choose.
        {0x43, Friendly, true, "uni0043"},
        {0x43, Friendly, false, ""},
        {0x43, Alternative, false, ""},
        {0x43, Production, false, "uni0043"},
        {0x1F600, UniUpper, false, "u1F600"},
        {0x1F600, UniLower, false, "u1f600"},
        {0x1F601, Friendly, true, "u1F601"},
        {0, UniUpper, true, ""},
        {0xFFFFFFFFu, Production, true, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.nameForUnicodeWithMode(c.value, c.mode, c.fallback), c.name)
            << std::hex << c.value << " mode " << static_cast<int>(c.mode) << " fallback " << c.fallback;
}

TEST_F(SampleTable, GlyphName)
{
    const struct {
        const char *name;
        std::uint32_t value;
        NamingMode mode;
        bool fallback;
        const char *expected;
    } cases[] = {
        {"foo", 0x41, Keep, true, "foo"},
        {"", 0x41, Keep, true, "A"},
        {"", 0, Friendly, true, ""},
        {"eacute.sc", 0, UniUpper, true, "uni00E9.sc"},
        {"eacute.sc", 0, Friendly, true, "eacuteNice.sc"},
        {"B.sc", 0, Alternative, true, "Bee2.sc"},
        // A value from the caller replaces the whole name, suffix included.
        {"eacute.sc", 0x42, Friendly, true, "Bee1"},
        // Both names of 0x45 are production names: the one sorting last wins.
        {"E.alt", 0, Production, true, "uni0046.alt"},
        // Ligatures: parts renamed; all "uni" parts make one "uni" name.
        {"A_B", 0, UniUpper, true, "uni00410042"},
        {"A_B.liga", 0, UniUpper, true, "uni00410042.liga"},
        {"A_eacute", 0, Friendly, true, "A_eacuteNice"},
        {"A_eacute.sc", 0, Production, true, "A_eacute.sc"},
        {"A_grinning", 0, UniUpper, true, "uni0041_u1F600"},
        {"uni00E90042", 0, Friendly, true, "eacuteNice_Bee1"},
        {"uni06600661", 0, Friendly, true, "uni06600661"},
        {"uni06600661", 0, Friendly, false, "uni06600661"},
        {"uni066006", 0, Friendly, true, "uni066006"},
        {"foo_bar", 0, Friendly, true, "foo_bar"},
        {".notdef", 0, Friendly, true, ".notdef"},
        // 11 parts of "Bee1" and one of 8 letters: 11 * 4 + 8 + 11 = 63 characters, used;
        // one letter more is 64 and the name comes back unchanged.
        {"B_B_B_B_B_B_B_B_B_B_B_abcdefgh", 0, Friendly, true,
         "Bee1_Bee1_Bee1_Bee1_Bee1_Bee1_Bee1_Bee1_Bee1_Bee1_Bee1_abcdefgh"},
        {"B_B_B_B_B_B_B_B_B_B_B_abcdefghi", 0, Friendly, true, "B_B_B_B_B_B_B_B_B_B_B_abcdefghi"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.glyphName(c.name, c.value, c.mode, c.fallback), c.expected)
            << c.name << " mode " << static_cast<int>(c.mode);
}

TEST_F(SampleTable, NameForTypedText)
{
    const struct { const char *text; NamingMode mode; const char *expected; } cases[] = {
        {"", Friendly, ""},
        {"a", Friendly, "a"},
        {"1", Production, "one"},      // a lone digit is named
        {"a_1", Production, "a_1"},    // digits inside a ligature stay
        {"1_a", Production, "one_a"},
        {"\xC3\xA9.sc", Friendly, "eacuteNice.sc"},
        {"\xC3\xA9.sc", Production, "eacute.sc"},
        {"a_-_b", Production, "a_hyphen_b"},
        {"_-", Production, "_-"},       // the first character never separates
        {"a__b", Production, "a__b"},   // no part: several characters stay
        {"ab", Production, "ab"},
        {"\xE9", Production, "\xE9"},  // not UTF-8
        {"?", Production, "question"},
        {"\xF0\x9F\x98\x80", Friendly, "grinning"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.nameForTypedText(c.text, c.mode), c.expected) << c.text;
}

TEST_F(SampleTable, WildcardsStayWhileSwitchIsSet)
{
    EXPECT_EQ(table.nameForCharacter("?", Production, false), "question");
    EXPECT_EQ(table.nameForCharacter("*", Production, false), "uni002A");
    KeepWildcards keep;
    EXPECT_EQ(table.nameForCharacter("?", Production, false), "?");
    EXPECT_EQ(table.nameForCharacter("*", Production, false), "*");
    EXPECT_EQ(table.nameForCharacter("1", Production, false), "one");
    EXPECT_EQ(table.nameForCharacter("1", Production, true), "1");
}

TEST(GlyphNaming, MakeUniqueGlyphName)
{
    const std::set<std::string> names = {"a", "a.1", "a.sc", "b.12", "b.3", "x."};
    std::uint32_t counter = 1;
    const struct { const char *name; const char *expected; std::uint32_t counterAfter; } steps[] = {
        {"c", "c", 1},          // free: unchanged, counter untouched
        {"a", "a.2", 3},        // a.1 taken, so two tries
        {"b.12", "b.4", 5},     // trailing digits dropped; b.3 taken
        {"a.sc", "a.sc.5", 6},  // not digits: the whole name is the base
        {"x.", "x.6", 7},       // nothing after the point counts as digits
    };
    for (const auto &s : steps) {
        EXPECT_EQ(bm::makeUniqueGlyphName(names, s.name, counter), s.expected) << s.name;
        EXPECT_EQ(counter, s.counterAfter) << s.name;
    }
}

TEST(GlyphNaming, SplitAtUnderscores)
{
    const struct { const char *name; std::vector<std::string> parts; } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a_", {"a_"}},
        {"abc", {"abc"}},
        {"f_i", {"f", "i"}},
        {"f_f_i", {"f", "f", "i"}},
        {"a__b", {"a", "_b"}},
        {"_ab_c", {"_ab", "c"}},
        {"ab_", {"ab", ""}},
        {"a__", {"a", "_"}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> parts{"stale"};
        EXPECT_EQ(bm::splitAtUnderscores(c.name, parts), static_cast<int>(c.parts.size())) << c.name;
        EXPECT_EQ(parts, c.parts) << c.name;
    }
}

TEST(GlyphNaming, DecodeUtf8)
{
    const struct { std::string text; std::vector<std::uint32_t> codePoints; } cases[] = {
        {"", {}},
        {"A", {0x41}},
        {"\xC3\xA9", {0xE9}},
        {"a\xC3\xA9", {0x61, 0xE9}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xE9", {}},              // a lone high byte is no character
        {"\xC3", {}},              // cut off
        {"\xED\xA0\x80", {}},      // surrogate
        {"\xF4\x90\x80\x80", {}},  // above 0x10FFFF
        {"\xC0\x81", {}},          // over-long
    };
    for (const auto &c : cases) {
        std::vector<std::uint32_t> codePoints{7};
        EXPECT_EQ(bm::decodeUtf8(c.text, codePoints), static_cast<int>(c.codePoints.size())) << c.text;
        EXPECT_EQ(codePoints, c.codePoints) << c.text;
    }
}

TEST(GlyphNaming, AppendSuffix)
{
    EXPECT_EQ(bm::appendSuffix("a", ".sc"), "a.sc");
    EXPECT_EQ(bm::appendSuffix("a.ss01", ".sc"), "a.ss01");
    EXPECT_EQ(bm::appendSuffix("a", ""), "a");
}
