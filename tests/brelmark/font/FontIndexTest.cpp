#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/names/NameAtoms.h"

#include "FontTestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GlyphSpec {
    const char *name;
    std::vector<std::int32_t> unicodes;
};

enum class Change { none, addLastAfterBuild, removeLazily, removeAndRebuild };
enum class Lookup { name, nameSuffixGroups, alias, atom, unicode, position };

struct IndexCase {
    const char *title;
    std::vector<GlyphSpec> glyphs;
    Change change;
    int changed; // the glyph added or removed
    Lookup lookup;
    const char *key;
    std::int64_t number; // Unicode value or position
    int expected;        // the glyph found, -1 for none
};

bm::Glyph *lookUp(bm::Font &font, const IndexCase &c)
{
    switch (c.lookup) {
    case Lookup::name: return font.findGlyph(c.key);
    case Lookup::nameSuffixGroups: return font.findGlyph(c.key, false, true);
    case Lookup::alias: return font.findGlyph(c.key, true, false);
    case Lookup::atom: return font.glyphByNameAtom(bm::NameAtoms::instance().atomFor(c.key));
    case Lookup::unicode: return font.glyphByUnicode(static_cast<std::uint32_t>(c.number));
    case Lookup::position: return font.glyphAt(static_cast<std::int32_t>(c.number));
    }
    return nullptr;
}

TEST(FontIndexes, LookupRules)
{
    bmtest::loadFontTestNames();
    const IndexCase cases[] = {
        {"later duplicate name wins", {{"A", {0x41}}, {"A", {}}}, Change::none, 0, Lookup::name, "A", 0, 1},
        {"later duplicate Unicode wins", {{"A", {0x41}}, {"A.alt", {0x41}}}, Change::none, 0, Lookup::unicode, "",
         0x41, 1},
        {"empty name finds nothing", {{"A", {}}}, Change::none, 0, Lookup::name, "", 0, -1},
        {"0xFFFF is never looked up", {{"x", {0xFFFF}}}, Change::none, 0, Lookup::unicode, "", 0xFFFF, -1},
        {"group spelling before the whole name", {{"x.sc", {}}, {"x.smcp", {}}}, Change::none, 0,
         Lookup::nameSuffixGroups, "x.sc", 0, 1},
        {"another spelling of the suffix", {{"x.smcp", {}}}, Change::none, 0, Lookup::nameSuffixGroups, "x.sc", 0, 0},
        {"suffix in no group is a plain lookup", {{"x.alt", {}}, {"x", {}}}, Change::none, 0,
         Lookup::nameSuffixGroups, "x.alt", 0, 0},
        {"suffix groups off: whole name only", {{"x.smcp", {}}}, Change::none, 0, Lookup::name, "x.sc", 0, -1},
        {"alias: other spelling of the name", {{"A", {}}}, Change::none, 0, Lookup::alias, "Aalias", 0, 0},
        {"alias: the name itself first", {{"A", {}}, {"Aalias", {}}}, Change::none, 0, Lookup::alias, "Aalias", 0, 1},
        {"alias: suffix tried in its group", {{"A.smcp", {}}}, Change::none, 0, Lookup::alias, "Aalias.sc", 0, 0},
        {"alias: no other spelling", {{"A", {}}}, Change::none, 0, Lookup::alias, "Zed", 0, -1},
        {"atom of the later duplicate", {{"b", {}}, {"a", {}}, {"b", {}}}, Change::none, 0, Lookup::atom, "b", 0, 2},
        {"added to valid indexes: found by name", {{"a", {}}, {"b", {}}}, Change::addLastAfterBuild, 1, Lookup::name,
         "b", 0, 1},
        {"added to valid indexes: its position", {{"a", {}}, {"b", {}}}, Change::addLastAfterBuild, 1,
         Lookup::position, "", 1, 1},
        {"added to valid indexes: its Unicode value", {{"a", {}}, {"b", {0x62}}}, Change::addLastAfterBuild, 1,
         Lookup::unicode, "", 0x62, 1},
        {"removed lazily: no longer found", {{"a", {}}, {"b", {}}}, Change::removeLazily, 0, Lookup::name, "a", 0, -1},
        {"removed lazily: positions close up", {{"a", {}}, {"b", {}}, {"c", {}}}, Change::removeLazily, 1,
         Lookup::position, "", 1, 2},
        {"removed: the earlier holder of its value", {{"A", {0x41}}, {"B", {0x41}}}, Change::removeAndRebuild, 1,
         Lookup::unicode, "", 0x41, 0},
        {"position -1", {{"a", {}}}, Change::none, 0, Lookup::position, "", -1, -1},
        {"position of the glyph count", {{"a", {}}}, Change::none, 0, Lookup::position, "", 1, -1},
    };
    for (const IndexCase &c : cases) {
        SCOPED_TRACE(c.title);
        bm::Font font;
        std::vector<bm::Glyph *> made;
        for (const GlyphSpec &spec : c.glyphs) {
            made.push_back(new bm::Glyph(spec.name));
            made.back()->unicodes = spec.unicodes;
        }
        bm::Ref<bm::Glyph> removed;
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (c.change != Change::addLastAfterBuild || static_cast<int>(i) != c.changed)
                font.addGlyph(made[i]);
        }
        font.rebuildIndexes();
        if (c.change == Change::addLastAfterBuild) {
            ASSERT_TRUE(font.addGlyph(made[static_cast<std::size_t>(c.changed)]));
        }
        if (c.change == Change::removeLazily || c.change == Change::removeAndRebuild) {
            bm::Glyph *glyph = made[static_cast<std::size_t>(c.changed)];
            ASSERT_TRUE(font.removeGlyph(glyph, c.change == Change::removeAndRebuild));
            removed = bm::Ref<bm::Glyph>::adopt(glyph);
        }
        bm::Glyph *expected = c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(lookUp(font, c), expected);
    }
}

TEST(FontIndexes, RebuildNumbersGlyphsAndSkipsNullEntries)
{
    bm::Font font;
    font.glyphs = {new bm::Glyph("a"), nullptr, new bm::Glyph("c")};
    font.rebuildIndexes();
    EXPECT_EQ(font.glyphAt(1), nullptr);
    ASSERT_NE(font.glyphAt(2), nullptr);
    EXPECT_EQ(font.glyphAt(2)->index, 2);
    EXPECT_EQ(font.findGlyph("c"), font.glyphAt(2));
    EXPECT_EQ(font.glyphById(font.glyphAt(0)->id), font.glyphAt(0));
    EXPECT_EQ(font.glyphById(0), nullptr);
}

TEST(FontIndexes, RenamingLeavesIndexesUntilRebuilt)
{
    bm::Font font;
    bm::Glyph *glyph = new bm::Glyph("old");
    font.addGlyph(glyph);
    ASSERT_EQ(font.findGlyph("old"), glyph);
    glyph->setName("new");
    EXPECT_EQ(font.findGlyph("new"), nullptr);
    font.rebuildIndexes();
    EXPECT_EQ(font.findGlyph("new"), glyph);
    EXPECT_EQ(font.findGlyph("old"), nullptr);
}

} // namespace
