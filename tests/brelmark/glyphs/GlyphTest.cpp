#include "brelmark/glyphs/BitmapsData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Serials.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/names/NameAtoms.h"

#include "GlyphFixtures.h"

#include <gtest/gtest.h>

using bmtest::boxShape;

namespace {

// A glyph with library, TrueType and bitmap data.
bm::Ref<bm::Glyph> glyphWithAllData()
{
    bm::Ref<bm::Glyph> glyph = bmtest::boxGlyph("a", 0, 0, 100, 100);
    glyph->ttDataCreate()->advanceWidth = 500;
    glyph->setData(bm::makeRef<bm::BitmapsData>());
    return glyph;
}

} // namespace

TEST(Glyph, IdsComeFromTheSharedCounter)
{
    bm::Glyph first;
    const std::int32_t between = bm::nextSerial();
    bm::Glyph second;
    EXPECT_EQ(between, first.id + 1);
    EXPECT_EQ(second.id, first.id + 2);

    bm::Glyph named("A.sc");
    EXPECT_EQ(named.nameAtom, bm::NameAtoms::instance().atomFor("A.sc"));
    EXPECT_EQ(named.index, -1);
}

TEST(Glyph, AssignToItselfKeepsEverythingButIdAndIndex)
{
    bm::Ref<bm::Glyph> glyph = glyphWithAllData();
    glyph->tags["key"] = "value";
    glyph->components.push_back(bmtest::componentOf("b"));
    glyph->index = 7;
    bm::GlyphData *layers = glyph->getData(bm::dtBrelmark);
    const std::int32_t oldId = glyph->id;

    glyph->assign(*glyph, true);
    EXPECT_EQ(glyph->name, "a");
    EXPECT_EQ(glyph->tags.at("key"), "value");
    EXPECT_EQ(glyph->components.size(), 1u);
    EXPECT_NE(glyph->id, oldId);
    EXPECT_EQ(glyph->index, -1);
    EXPECT_EQ(glyph->data.size(), 3u);
    EXPECT_EQ(glyph->getData(bm::dtBrelmark), layers);
    EXPECT_EQ(layers->refCount(), 1);
}

TEST(Glyph, CopiesCopyDataWhileAssignmentSharesIt)
{
    bm::Ref<bm::Glyph> original = glyphWithAllData();
    original->index = 3;

    bm::Glyph copy(*original);
    EXPECT_NE(copy.id, original->id);
    EXPECT_EQ(copy.index, -1);
    // Bitmaps cannot be copied, so the copy drops them.
    EXPECT_TRUE(copy.hasData(bm::dtBrelmark));
    EXPECT_TRUE(copy.hasData(bm::dtTrueType));
    EXPECT_FALSE(copy.hasData(bm::dtBitmaps));
    EXPECT_NE(copy.bmData(), original->bmData());
    EXPECT_EQ(copy.ttData()->advanceWidth, 500);

    bm::Glyph overwritten;
    overwritten = *original;
    EXPECT_EQ(overwritten.id, original->id);
    EXPECT_EQ(overwritten.index, 3);
    EXPECT_EQ(overwritten.bmData(), original->bmData());
    EXPECT_EQ(original->bmData()->refCount(), 2);
    EXPECT_EQ(overwritten.getData(bm::dtBitmaps), original->getData(bm::dtBitmaps));
}

TEST(Glyph, UnicodeValues)
{
    bm::Glyph glyph;
    glyph.addUnicode(0x41);
    glyph.addUnicode(-1);
    glyph.addUnicode(0x41);
    glyph.addUnicode(0x391);
    EXPECT_EQ(glyph.unicodes, (std::vector<std::int32_t>{0x41, 0x391}));
    glyph.killUnicode(0x41);
    glyph.killUnicode(0x42);
    EXPECT_EQ(glyph.unicodes, (std::vector<std::int32_t>{0x391}));
    glyph.setUnicode(0x61);
    EXPECT_EQ(glyph.unicodes, (std::vector<std::int32_t>{0x61}));
    EXPECT_TRUE(glyph.hasUnicode(0x61));
}

TEST(Glyph, PlaceholderNames)
{
    const struct {
        const char *name;
        bool placeholder;
    } cases[] = {{"", true}, {"_", true}, {"_12", true}, {"_a1", false}, {"a", false}, {"_1a", false}};
    for (const auto &c : cases)
        EXPECT_EQ(bm::Glyph(c.name).hasPlaceholderName(), c.placeholder) << '"' << c.name << '"';
}

TEST(Glyph, SettingAndKillingData)
{
    bm::Glyph glyph;
    EXPECT_FALSE(glyph.killData(bm::dtNone));
    EXPECT_EQ(glyph.dataCreate(bm::dtCFF), nullptr);
    EXPECT_FALSE(glyph.hasData(bm::dtCFF));

    bm::Ref<bm::GlyphData> first = bm::makeRef<bm::BrelmarkData>();
    glyph.setData(first);
    EXPECT_EQ(first->refCount(), 2);
    glyph.setData(first);
    EXPECT_EQ(first->refCount(), 2) << "storing the stored object changes nothing";
    glyph.setData(bm::makeRef<bm::BrelmarkData>());
    EXPECT_EQ(first->refCount(), 1) << "replaced objects are released";
    EXPECT_EQ(glyph.dataCreate(bm::dtBrelmark), glyph.getData());

    glyph.ttDataCreate();
    EXPECT_FALSE(glyph.killData(bm::dtBitmaps));
    EXPECT_TRUE(glyph.keepData(bm::dtTrueType));
    EXPECT_EQ(glyph.data.size(), 1u);
    EXPECT_FALSE(glyph.keepData(bm::dtBrelmark));
    glyph.bmDataCreate();
    EXPECT_TRUE(glyph.killData(bm::dtNone));
    EXPECT_TRUE(glyph.data.empty());
}

TEST(Glyph, ModifiedDropsDerivedData)
{
    bm::Ref<bm::Glyph> glyph = glyphWithAllData();
    bm::BrelmarkData &layers = *glyph->bmData();
    const bm::GlyphsR none;
    layers.boundingBox(none, bm::Matrix(), true, false);
    layers.layers.front().shapes.front().transform(bm::Matrix::translation(10, 0));

    glyph->modified(bm::dtBrelmark);
    EXPECT_TRUE(glyph->hasData(bm::dtBrelmark));
    EXPECT_TRUE(glyph->hasData(bm::dtBitmaps));
    EXPECT_FALSE(glyph->hasData(bm::dtTrueType));
    bmtest::expectBox(layers.boundingBox(none, bm::Matrix(), true, false), 10, 0, 110, 100, "box measured again");
}

TEST(Glyph, MetricsComeFromTheLayerOrTheDefaults)
{
    bm::Glyph glyph("a");
    glyph.setAdvanceWidth(300);
    EXPECT_EQ(glyph.defaultWidth, 300) << "no layer: the default";

    bm::BrelmarkData &data = *glyph.bmDataCreate();
    data.layers.push_back(bmtest::flaggedLayer("Body"));
    data.layers.push_back(bmtest::flaggedLayer("Bold"));
    EXPECT_EQ(glyph.advanceWidth(), 300);
    glyph.setAdvanceWidth(500);
    EXPECT_EQ(glyph.defaultWidth, 300);
    EXPECT_TRUE(data.layers.front().hasAdvanceWidth);
    EXPECT_EQ(glyph.advanceWidth(), 500);
    glyph.setAdvanceHeight(900, "bold");
    EXPECT_EQ(glyph.advanceHeight("BOLD"), 900);
    EXPECT_EQ(glyph.advanceHeight(), 0);
    glyph.setVsb(20);
    EXPECT_EQ(glyph.vsb(), 20);
    EXPECT_EQ(glyph.defaultVsb, 0);
}

TEST(Glyph, LayerByNameIgnoresCaseButSetActiveLayerDoesNot)
{
    bm::Glyph glyph;
    EXPECT_FALSE(glyph.setActiveLayer("Body"));
    bm::BrelmarkData &data = *glyph.bmDataCreate();
    data.layers.push_back(bmtest::flaggedLayer("Body"));
    data.layers.push_back(bmtest::flaggedLayer("Bold", "a"));
    EXPECT_EQ(glyph.layerByName("body"), &data.layers.front());
    EXPECT_EQ(glyph.layerByName(""), &data.layers.front());

    EXPECT_TRUE(glyph.setActiveLayer("body"));
    EXPECT_FALSE(data.layers.front().active);
    EXPECT_FALSE(data.layers.back().active);
    EXPECT_TRUE(glyph.setActiveLayer("Bold"));
    EXPECT_TRUE(data.layers.back().active);
}

TEST(Glyph, SetLeftMarginMovesOutlinesComponentsAndWidth)
{
    bmtest::GlyphSet set;
    set.add(bmtest::boxGlyph("dot", 0, 0, 10, 10));
    bm::Ref<bm::Glyph> glyph = bmtest::boxGlyph("i", 40, 0, 20, 100);
    glyph->components.push_back(bmtest::componentOf("dot", bm::Matrix::translation(45, 120)));
    glyph->defaultWidth = 100;
    bm::BrelmarkData &data = *glyph->bmData();
    data.boundingBox(set.view(), bm::Matrix(), true, true);

    // The active layer's box starts at 40: a shift of 10 - 40 = -30 for layers and components.
    glyph->setLeftMargin(10, set.view(), bm::Matrix());
    bmtest::expectBox(data.boundingBox(set.view(), bm::Matrix(), true, true), 10, 0, 30, 100,
                      "no stale cached box");
    EXPECT_EQ(glyph->components.front().matrix.dx, 15);
    EXPECT_EQ(glyph->advanceWidth(), 70);

    // Shifts below 0.1 change nothing.
    glyph->setLeftMargin(10.05, set.view(), bm::Matrix());
    EXPECT_EQ(glyph->advanceWidth(), 70);
}
