#include "brelmark/encoding/Encodings.h"
#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"

#include "FontTestNames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class FontGlyphs : public ::testing::Test {
protected:
    void SetUp() override { bmtest::loadFontTestNames(); }

    bm::Glyph *add(const std::string &name, std::vector<std::int32_t> unicodes = {})
    {
        auto *glyph = new bm::Glyph(name);
        glyph->unicodes = std::move(unicodes);
        font.addGlyph(glyph);
        return glyph;
    }

    bm::Font font;
};

TEST_F(FontGlyphs, CreateGlyphCleansTheNameAndFindsExistingGlyphs)
{
    bm::Glyph *a = add("a");
    EXPECT_EQ(font.createGlyph("a /", -1), a);
    bm::Glyph *made = font.createGlyph("x y/z", -1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "xyz");
    EXPECT_EQ(font.glyphCount(), 2);
    EXPECT_EQ(font.glyphs.back(), made);
}

TEST_F(FontGlyphs, CreateGlyphTakesTheValueOfItsNameUnlessHeld)
{
    EXPECT_EQ(font.createGlyph("A", -1)->unicodes, std::vector<std::int32_t>{0x41});
    font.rebuildIndexes();
    EXPECT_TRUE(font.createGlyph("A.alt", 0x41)->unicodes.empty());
    EXPECT_EQ(font.createGlyph("A.other", 0xFFFF)->unicodes, std::vector<std::int32_t>{0xFFFF});
}

TEST_F(FontGlyphs, CreateGlyphByValueAlone)
{
    EXPECT_EQ(font.createGlyph("", -1), nullptr);
    bm::Glyph *made = font.createGlyph("", 0x41);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "A");
    EXPECT_EQ(made->unicodes, std::vector<std::int32_t>{0x41});
    font.rebuildIndexes();
    EXPECT_EQ(font.createGlyph("", 0x41), made);

    bm::Glyph *b = add("b");
    EXPECT_EQ(font.createGlyph("", 0x62), b); // named after the value: the value is appended
    EXPECT_EQ(b->unicodes, std::vector<std::int32_t>{0x62});
    EXPECT_EQ(font.glyphCount(), 2);
}

TEST_F(FontGlyphs, RegisterPastedGlyph)
{
    add("a", {0x61});
    bm::Glyph *pasted = add("a.copy", {0x61});
    bm::Glyph *named = add("b", {0x1234});
    font.rebuildIndexes();
    font.registerPastedGlyph(pasted); // its name has no value
    EXPECT_TRUE(pasted->unicodes.empty());
    font.registerPastedGlyph(named);
    EXPECT_EQ(named->unicodes, std::vector<std::int32_t>{0x62});
    pasted->setName("a");
    font.registerPastedGlyph(pasted); // another glyph holds 0x61
    EXPECT_TRUE(pasted->unicodes.empty());
}

TEST_F(FontGlyphs, GenerateUnicodes)
{
    bm::Glyph *a = add("a", {0x1234});
    bm::Glyph *first = add("x");
    bm::Glyph *second = add("x");
    font.generateUnicodes(true);
    EXPECT_EQ(a->unicodes, std::vector<std::int32_t>{0x1234});
    EXPECT_EQ(first->unicodes, std::vector<std::int32_t>{0x78});
    EXPECT_TRUE(second->unicodes.empty()); // the earlier glyph won the value
    font.generateUnicodes(false);
    EXPECT_EQ(a->unicodes, std::vector<std::int32_t>{0x61});
    EXPECT_EQ(first->unicodes, std::vector<std::int32_t>{0x78});
}

TEST_F(FontGlyphs, KillUnicodeTouchesEveryGlyph)
{
    bm::Glyph *a = add("a", {0, 0x61});
    bm::Glyph *b = add("b", {0});
    font.killUnicode(0);
    EXPECT_EQ(a->unicodes, std::vector<std::int32_t>{0x61});
    EXPECT_TRUE(b->unicodes.empty());
}

TEST_F(FontGlyphs, MakeGlyphNamesUnique)
{
    add("a");
    add("b");
    add("a");
    std::map<std::string, std::int32_t> seen{{"b", 7}};
    font.makeGlyphNamesUnique(seen);
    std::vector<std::string> names;
    for (const bm::Glyph *glyph : font.glyphs)
        names.push_back(glyph->name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b.1", "a.1"}));
    EXPECT_EQ(seen.at("a"), 0);
    EXPECT_EQ(seen.at("a.1"), 2);
    EXPECT_EQ(seen.at("b"), 7);
}

// Aliases are loaded once for the whole process.
void loadTestAliases()
{
    bm::Encodings &encodings = bm::Encodings::global();
    if (!encodings.aliases.empty())
        return;
    std::istringstream in("%%MORVANE ALIASES\n"
                          "Aacute A+acutecomb\n"
                          "Aacute A_acute\n"
                          "Aring A+2ring\n");
    ASSERT_TRUE(encodings.loadAliases(in));
}

TEST_F(FontGlyphs, FindAliasTextNeedsEveryPart)
{
    loadTestAliases();
    EXPECT_EQ(font.findAliasText("Aacute"), "");
    add("A");
    add("acute");
    // A+acutecomb misses its accent; A_acute is complete.
    EXPECT_EQ(font.findAliasText("Aacute"), "A_acute");
    add("acutecomb");
    EXPECT_EQ(font.findAliasText("Aacute"), "A+acutecomb");
    add("ring");
    EXPECT_EQ(font.findAliasText("Aring"), "A+2ring"); // digits before a part are skipped
}

TEST_F(FontGlyphs, FindAliasTextTriesOtherSpellingsInASecondPass)
{
    loadTestAliases();
    add("Aalias"); // the table's other spelling of A
    add("acutecomb");
    EXPECT_EQ(font.findAliasText("Aacute"), "A+acutecomb");
}

TEST(FontOwnership, ListAndCopiesHoldOneReferenceEach)
{
    auto *glyph = new bm::Glyph("a");
    glyph->retain(); // the test's own reference
    {
        auto *font = new bm::Font;
        EXPECT_TRUE(font->addGlyph(glyph));
        EXPECT_FALSE(font->addGlyph(glyph));
        EXPECT_FALSE(font->addGlyph(nullptr));
        EXPECT_EQ(glyph->refCount(), 2);
        bm::Font copy(*font);
        EXPECT_EQ(glyph->refCount(), 3);
        EXPECT_EQ(copy.glyphs.front(), glyph);
        bm::Font other;
        other.addGlyph(new bm::Glyph("b"));
        other = copy;
        EXPECT_EQ(glyph->refCount(), 4);
        other = other;
        EXPECT_EQ(glyph->refCount(), 4);
        font->release();
        EXPECT_EQ(glyph->refCount(), 3);
        ASSERT_TRUE(copy.removeGlyph(glyph, false)); // the caller takes over the reference
        EXPECT_EQ(glyph->refCount(), 3);
        glyph->release();
        other.clearGlyphs();
        EXPECT_EQ(glyph->refCount(), 1);
    }
    EXPECT_EQ(glyph->refCount(), 1);
    glyph->release();
}

TEST(FontOwnership, CopyGetsItsOwnFeatureBlockAndGroupView)
{
    bm::Font font;
    font.tables["GSUB"] = "x";
    bm::Font copy(font);
    EXPECT_EQ(copy.features.font(), &copy);
    EXPECT_EQ(copy.groups.font(), &copy);
    EXPECT_EQ(copy.tables.at("GSUB"), "x");
}

TEST(FontOwnership, DropTables)
{
    bm::Font font;
    for (const char *tag : {"GSUB", "GPOS", "GDEF", "JSTF", "cvt ", "prep", "fpgm", "head"})
        font.tables[tag] = "x";
    font.dropLayoutTables();
    font.dropHintingTables();
    ASSERT_EQ(font.tables.size(), 1u);
    EXPECT_EQ(font.tables.begin()->first, "head");
}

TEST(FontOwnership, ConstructionMarksTheMasterLayerAndTimes)
{
    bm::Font font;
    EXPECT_FALSE(font.valid);
    EXPECT_TRUE(font.master.locked && font.master.service && font.master.wireframe);
    EXPECT_GT(font.created.tm_year, 100);
    EXPECT_EQ(font.hinting.blueShift, 7);
    EXPECT_EQ(font.hinting.dropoutPPM, 255);
}

} // namespace
