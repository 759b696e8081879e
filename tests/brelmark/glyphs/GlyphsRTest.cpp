#include "brelmark/glyphs/GlyphsR.h"

#include "GlyphFixtures.h"

#include <gtest/gtest.h>

TEST(GlyphsR, LookupsOverEachSource)
{
    bm::Ref<bm::Glyph> a = bmtest::boxGlyph("a", 0, 0, 10, 10);
    bm::Ref<bm::Glyph> b = bm::makeRef<bm::Glyph>("b");
    bm::Ref<bm::Glyph> twin = bm::makeRef<bm::Glyph>("b");
    a->addUnicode(0x61);
    b->addUnicode(0x62);
    twin->addUnicode(0x62);
    const bm::GlyphVector vector = {a.get(), nullptr, b.get(), twin.get()};
    const bm::GlyphList list(vector.begin(), vector.end());
    const bm::GlyphNameIndex index = {{"a", a.get()}, {"b", b.get()}};

    for (const bm::GlyphsR &set : {bm::GlyphsR(vector), bm::GlyphsR(list)}) {
        EXPECT_EQ(set.find("b"), b.get()) << "the first of equal names";
        EXPECT_EQ(set.find(""), nullptr);
        EXPECT_EQ(set.find(0x62), b.get());
        EXPECT_EQ(set.find(-1), nullptr);
        EXPECT_EQ(set.glyph(2), b.get());
        EXPECT_EQ(set.glyph(1), nullptr);
        EXPECT_EQ(set.glyph(4), nullptr);
        EXPECT_EQ(set.glyph(-1), nullptr);
        EXPECT_EQ(set.index(twin.get()), 3) << "null entries keep their place";
        EXPECT_EQ(set.index(nullptr), -1);
        EXPECT_EQ(set.indexByID(b->id), 2);
        EXPECT_EQ(set.indexByID(0), -1);
        EXPECT_EQ(set.glyphByID(twin->id), twin.get());
    }

    const bm::GlyphsR byName(index);
    EXPECT_EQ(byName.find("a"), a.get());
    EXPECT_EQ(byName.find("c"), nullptr);
    // Positions and Unicode values mean nothing in a name index.
    EXPECT_EQ(byName.find(0x61), nullptr);
    EXPECT_EQ(byName.glyph(0), nullptr);
    EXPECT_EQ(byName.index(a.get()), -1);
    EXPECT_EQ(byName.indexByID(a->id), -1);
    EXPECT_EQ(byName.glyphByID(a->id), a.get());

    EXPECT_EQ(bm::glyphIndexByName(vector, "b"), 2);
    EXPECT_EQ(bm::glyphIndexByName(vector, ""), -1);
}

TEST(GlyphsR, Stats)
{
    // Glyph counted: box (4 nodes, 1 contour), two boxes (8, 2), library data without an active
    // shape (0, 0); the glyph without library data is not counted.
    bmtest::GlyphSet set;
    set.add(bmtest::boxGlyph("one", 0, 0, 10, 10));
    bm::Glyph &two = set.add(bmtest::boxGlyph("two", 0, 0, 10, 10));
    two.bmData()->layers.front().shapes.front().addContour(bmtest::boxContour(20, 0, 10, 10));
    set.add(bm::makeRef<bm::Glyph>("empty")).bmDataCreate();
    set.add(bm::makeRef<bm::Glyph>("plain"));
    bm::GlyphVector glyphs;
    for (const auto &glyph : set.glyphs)
        glyphs.push_back(glyph.get());

    const bm::GlyphStats stats = bm::GlyphsR(glyphs).getStats();
    EXPECT_EQ(stats.count, 3);
    EXPECT_DOUBLE_EQ(stats.averageNodes, 12.0 / 3);
    EXPECT_DOUBLE_EQ(stats.averageContours, 3.0 / 3);
    EXPECT_EQ(stats.maxNodes, 8);
    EXPECT_EQ(stats.maxContours, 2);

    const bm::GlyphStats none = bm::GlyphsR().getStats();
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.averageNodes, 0);
}
