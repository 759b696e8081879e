#include "StageContextFixture.h"

#include "brelmark/font/Font.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/records/Layer.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfntimport/ImportStages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A container with head (1000 units per em) and, when asked, maxp and CBDT strikes.
class BitmapGlyphSet : public stagetest::StageContext {
protected:
    BitmapGlyphSet() : file(&empty)
    {
        context.file = &file;
        context.glyphs = nullptr;
        stagetest::addLoadedTable<ot::tHead>(file, "head")->unitsPerEm = 1000;
    }

    void addStrike(std::int32_t ppem, const std::vector<std::pair<std::uint16_t, std::uint16_t>> &idsAndAdvances)
    {
        if (!strikes)
            strikes = stagetest::addLoadedTable<ot::tEbdt>(file, "CBDT");
        ot::BitmapStrike strike;
        strike.ppem = ppem;
        for (const auto &[id, advance] : idsAndAdvances) {
            ot::BitmapGlyph record;
            record.glyphId = id;
            record.advance = advance;
            strike.glyphs.push_back(record);
        }
        strikes->strikes.push_back(strike);
    }

    std::istringstream empty;
    ot::FontFile file;
    ot::tEbdt *strikes = nullptr;
};

} // namespace

// Five glyph ids, a strike holding only id 4: the others get the standard first glyphs,
// and stage 7 names the bitmap glyph by its index.
TEST_F(BitmapGlyphSet, StrikeGlyphsAndStandardFirstGlyphs)
{
    stagetest::addLoadedTable<ot::tMaxp>(file, "maxp")->numGlyphs = 5;
    addStrike(20, {{4, 10}, {7, 10}}); // id 7 lies past the glyph count
    addStrike(50, {{4, 99}});          // the first strike decides the width
    ot::readGlyphSet(context);
    ASSERT_EQ(context.glyphCount(), 5);
    EXPECT_EQ(names(), (std::vector<std::string>{".notdef", "NULL", "CR", "space", ""}));
    // 1000 / 4 = 250 for .notdef and space; 10 pixels at 20 ppem = 10 * 1000 / 20 = 500.
    const std::vector<double> widths{250, 0, 0, 250, 500};
    for (std::int32_t id = 0; id < 5; ++id) {
        EXPECT_EQ(context.glyph(id)->advanceWidth(), widths[static_cast<std::size_t>(id)]) << id;
        EXPECT_EQ(context.glyph(id)->index, id);
    }
    ot::nameGlyphs(context);
    EXPECT_EQ(names().back(), "_004");
}

// Without maxp the highest glyph id of the strikes decides the count.
TEST_F(BitmapGlyphSet, WithoutMaxpTheStrikesGiveTheCount)
{
    addStrike(20, {{2, 10}});
    ot::readGlyphSet(context);
    EXPECT_EQ(names(), (std::vector<std::string>{".notdef", "NULL", ""}));
}

TEST_F(BitmapGlyphSet, NoOutlinesAndNoStrikesThrow)
{
    for (const std::int32_t outlineKind : {0, 1}) {
        file.outlineKind = outlineKind;
        try {
            ot::readGlyphSet(context);
            ADD_FAILURE() << "no exception";
        } catch (const ot::Exception &e) {
            EXPECT_EQ(e.code, outlineKind == 1 ? 18 : 17);
        }
    }
}

using GlyphListStage = stagetest::StageContext;

// The font takes a reference of its own on every glyph it lists; glyphs used only as
// colour layers stay out, and a colour base glyph edits its coloured layer.
TEST_F(GlyphListStage, FontListsGlyphsWithItsOwnReference)
{
    auto font = bm::makeRef<bm::Font>();
    context.font = font.get();
    add(".notdef");
    addEmpty();
    bm::Glyph &base = add("heart");
    bm::Glyph &layerOnly = add("heart.layer");
    bm::Glyph &layerAndBase = add("dot");
    bm::BrelmarkData &data = *base.bmDataCreate();
    data.layerCreate("Body");
    data.layerCreate("Color");
    context.colourBaseGlyphs = {2, 4};
    context.colourLayerGlyphs = {3, 4};
    ot::addGlyphsToFont(context);

    std::vector<bm::Glyph *> listed(font->glyphs.begin(), font->glyphs.end());
    EXPECT_EQ(listed, (std::vector<bm::Glyph *>{context.glyph(0), &base, &layerAndBase}));
    EXPECT_EQ(base.index, 2);
    EXPECT_EQ(base.refCount(), 2); // the context's and the font's
    EXPECT_EQ(layerOnly.refCount(), 1);
    EXPECT_NE(data.findLayer("bw", true), nullptr);
    ASSERT_NE(data.activeLayer(), nullptr);
    EXPECT_EQ(data.activeLayer()->name, "Body");
    EXPECT_EQ(data.findLayer("Color", true), nullptr);

    context.ownGlyphs.clear();
    EXPECT_EQ(base.refCount(), 1); // the font's alone
}
