#include "brelmark/builder/Builder.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/names/NameAtoms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::Builder;
using bm::Font;
using bm::Glyph;
using bm::makeRef;
using bm::Ref;

namespace {

// Keeps what fontBuilt hands over: the glyph names and indexes of the finished font.
class CollectingBuilder : public Builder {
public:
    std::vector<std::string> built;
    int fontsBuilt = 0;

    void fontBuilt(Font *font) override
    {
        ++fontsBuilt;
        for (const Glyph *g : font->glyphs)
            built.push_back(g->name + "@" + std::to_string(g->index));
    }
};

// The font takes a reference of its own on a glyph the test keeps.
void giveGlyph(Font &font, const Ref<Glyph> &glyph) { font.addGlyph(Ref<Glyph>(glyph).detach()); }

void addGlyph(Builder &b, const std::string &name)
{
    b.beginGlyph(name, 99); // the index argument is not used
    b.endGlyph();
}

} // namespace

TEST(BuilderGlyphs, GlyphPiecesFillTheCurrentGlyph)
{
    Builder b;
    ASSERT_TRUE(b.beginGlyph("Aring", 0));
    b.unicode(0xC5);
    b.unicode(0x212B);
    b.glyphTag("kind", "first");
    b.glyphTag("kind", "second");
    b.component("A", bm::Matrix::translation(0, 10));

    const Glyph &g = *b.currentGlyph;
    EXPECT_EQ(g.name, "Aring");
    EXPECT_EQ(g.nameAtom, bm::NameAtoms::instance().atomFor("Aring"));
    EXPECT_EQ(g.unicodes, (std::vector<std::int32_t>{0xC5, 0x212B}));
    EXPECT_EQ(g.tags.at("kind"), "first");
    ASSERT_EQ(g.components.size(), 1u);
    EXPECT_EQ(g.components.front().name, "A");
    EXPECT_EQ(g.components.front().matrix.dy, 10);
    EXPECT_EQ(g.components.front().index, -1);
}

TEST(BuilderGlyphs, GlyphOfferIsTakenWholeWithSharedData)
{
    Builder b;
    auto source = makeRef<Glyph>("B");
    source->unicodes = {0x42};
    source->bmDataCreate();
    EXPECT_FALSE(b.glyph(*source)); // no glyph to assign to

    b.beginGlyph("x", 0);
    ASSERT_TRUE(b.glyph(*source));
    const Glyph &g = *b.currentGlyph;
    EXPECT_EQ(g.name, "B");
    EXPECT_EQ(g.unicodes, source->unicodes);
    EXPECT_EQ(g.id, source->id);
    // One data object, held by both glyphs.
    EXPECT_EQ(g.bmData(), source->bmData());
    EXPECT_EQ(source->bmData()->refCount(), 2);
}

TEST(BuilderGlyphs, GlyphsAreNumberedInTheOrderTheyArrive)
{
    CollectingBuilder b;
    ASSERT_TRUE(b.beginFont("Sample", 2, 0));
    EXPECT_EQ(b.currentFont->name, "Sample");
    addGlyph(b, "A");
    addGlyph(b, "B");
    EXPECT_EQ(b.currentFont->glyphCount(), 2);
    b.endFont();
    EXPECT_EQ(b.fontsBuilt, 1);
    EXPECT_EQ(b.built, (std::vector<std::string>{"A@0", "B@1"}));
    // The builder made the font and drops it once it is handed over.
    EXPECT_FALSE(b.currentFont);
}

TEST(BuilderGlyphs, GlyphWithoutAFontIsDropped)
{
    Builder b;
    addGlyph(b, "A");
    EXPECT_FALSE(b.currentGlyph);
    EXPECT_FALSE(b.currentFont);
}

TEST(BuilderOwnership, HandedInFontOutlivesTheBuilder)
{
    auto font = makeRef<Font>();
    {
        CollectingBuilder b;
        b.setFont(font.get());
        b.setFont(font.get()); // the same font again never destroys it
        EXPECT_FALSE(b.ownsFont);
        EXPECT_EQ(font->refCount(), 2);
        // beginFont names the kept font instead of making a new one; endFont keeps it.
        ASSERT_TRUE(b.beginFont("Kept", 1, 0));
        addGlyph(b, "A");
        b.endFont();
        EXPECT_EQ(b.fontsBuilt, 1);
        EXPECT_EQ(b.currentFont, font);
    }
    EXPECT_EQ(font->refCount(), 1);
    EXPECT_EQ(font->name, "Kept");
    ASSERT_EQ(font->glyphCount(), 1);
    EXPECT_EQ(font->glyphs.front()->refCount(), 1);
}

TEST(BuilderOwnership, FontMadeByTheBuilderIsReleasedWhenReplaced)
{
    Builder b;
    b.beginFont("Made", 0, 0);
    Ref<Font> made = b.currentFont;
    EXPECT_EQ(made->refCount(), 2);
    auto kept = makeRef<Font>();
    b.setFont(kept.get());
    EXPECT_EQ(made->refCount(), 1);
    EXPECT_EQ(b.currentFont, kept);
}

TEST(BuilderOwnership, StyleIsHeldApartFromTheFont)
{
    auto style = makeRef<bm::Style>();
    {
        CollectingBuilder b;
        b.setStyle(style.get());
        // Handing in a style leaves the font the builder makes its own.
        EXPECT_TRUE(b.ownsFont);
        b.beginFont("Made", 0, 0);
        b.endFont();
        EXPECT_FALSE(b.currentFont);
        b.setStyle(style.get());
        EXPECT_EQ(style->refCount(), 2);
    }
    EXPECT_EQ(style->refCount(), 1);
}

TEST(BuilderOwnership, BuilderWithoutAFontToKeepReceivesNoFont)
{
    Builder b;
    b.setFont(nullptr);
    EXPECT_FALSE(b.beginFont("None", 0, 0));
    EXPECT_FALSE(b.font(Font()));
    EXPECT_TRUE(b.endFont());
}

TEST(BuilderOwnership, GlyphKeptInAHandedInFontGetsItsOwnId)
{
    auto font = makeRef<Font>();
    auto source = makeRef<Glyph>("A");
    Builder b;
    b.setFont(font.get());
    b.beginGlyph("A", 0);
    b.glyph(*source);
    b.endGlyph();
    ASSERT_EQ(font->glyphCount(), 1);
    const Glyph *kept = font->glyphs.front();
    EXPECT_EQ(kept->name, "A");
    EXPECT_NE(kept->id, source->id);
    EXPECT_NE(kept->id, 0);
}

TEST(BuilderOwnership, FontOfferSharesGlyphsWithOneReferenceEach)
{
    auto source = makeRef<Font>();
    auto a = makeRef<Glyph>("a");
    auto b = makeRef<Glyph>("b");
    giveGlyph(*source, a);
    giveGlyph(*source, b);

    auto target = makeRef<Font>();
    auto old = makeRef<Glyph>("old");
    giveGlyph(*target, old);

    Builder builder;
    builder.setFont(target.get());
    ASSERT_TRUE(builder.font(*source));
    ASSERT_EQ(target->glyphCount(), 2);
    EXPECT_EQ(target->glyphs.front(), a.get());
    // Test, source font and target font each hold one reference; the old glyph is released.
    EXPECT_EQ(a->refCount(), 3);
    EXPECT_EQ(b->refCount(), 3);
    EXPECT_EQ(old->refCount(), 1);

    source.reset();
    EXPECT_EQ(a->refCount(), 2);
    target.reset(); // the builder still holds the target
    EXPECT_EQ(a->refCount(), 2);
}
