#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/variations/Avar.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/variations/Fvar.h"
#include "brelmark/sfnt/tables/variations/GlyphVariations.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/variations/Gvar.h"
#include "brelmark/sfnt/tables/variations/Hvar.h"

#include "../SfntFileBytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// A variable font built by hand: one weight axis 100-400-900 whose avar sends user 650
// (linear 0.5) to 0.75, two masters (400 and 900), four glyphs: .notdef without
// variations, a simple four-point contour, a composite of it and a two-point contour
// with two tuples at one peak.
namespace {

using sfnttest::putU16;
using sfnttest::putU32;

std::string fixtureFvar()
{
    std::string out;
    putU32(out, 0x00010000);
    for (std::uint32_t v : {16, 2, 1, 20, 0, 8}) // axes at 16, one axis of 20 bytes, no instances
        putU16(out, v);
    out += "wght";
    for (std::uint32_t v : {100, 400, 900})
        putU32(out, v << 16);
    putU16(out, 0);   // flags
    putU16(out, 256); // name ID
    return out;
}

std::string fixtureAvar()
{
    std::string out;
    putU32(out, 0x00010000);
    putU16(out, 0);
    putU16(out, 1);
    putU16(out, 4);
    for (std::uint32_t v : {0xC000, 0xC000, 0, 0, 0x2000, 0x3000, 0x4000, 0x4000}) // -1:-1 0:0 .5:.75 1:1
        putU16(out, v);
    return out;
}

// Glyph 1: one tuple at peak 1 (embedded) moving points 0 and 2 by (24, 0) and (40, 16)
// and the advance phantom (point 5) by 56; points 1 and 3 are inferred.
std::string squareVariations()
{
    std::string out;
    putU16(out, 1);  // one tuple, no shared points
    putU16(out, 10); // serialized data after 4 + 6 header bytes
    putU16(out, 13); // variationDataSize
    putU16(out, 0xA000); // embedded peak, private points
    putU16(out, 0x4000); // peak 1.0
    for (int b : {0x03, 0x02, 0, 2, 3,   // points 0, 2, 5
                  0x02, 24, 40, 56,      // X
                  0x02, 0, 16, 0, 0})    // Y, then a pad byte
        out += static_cast<char>(b);
    return out;
}

// Glyph 2: one tuple through shared tuple 0 (peak 1) over all five points (the component
// offset and the phantoms): the offset moves by (32, -16), the advance by 64.
std::string compositeVariations()
{
    std::string out;
    putU16(out, 0x8001); // shared point numbers, one tuple
    putU16(out, 8);
    putU16(out, 12); // variationDataSize
    putU16(out, 0);  // shared tuple 0
    for (int b : {0x00,                        // shared points: all
                  0x04, 32, 0, 64, 0, 0,       // X
                  0x04, 0xF0, 0, 0, 0, 0, 0})  // Y (-16), then a pad byte
        out += static_cast<char>(b);
    return out;
}

// Glyph 3: two tuples at the same peak moving point 0 by (5, 7) and (1, 1).
std::string repeatedPeakVariations()
{
    std::string out;
    putU16(out, 2);
    putU16(out, 16); // after 4 + 2 * 6 header bytes
    for (int tuple = 0; tuple < 2; ++tuple) {
        putU16(out, 7);
        putU16(out, 0xA000);
        putU16(out, 0x4000);
    }
    for (int b : {0x01, 0x00, 0x00, 0x00, 5, 0x00, 7, 0x01, 0x00, 0x00, 0x00, 1, 0x00, 1})
        out += static_cast<char>(b);
    return out;
}

std::string fixtureGvar(std::uint16_t axisCount = 1)
{
    const std::string square = squareVariations(), composite = compositeVariations();
    const std::string repeated = repeatedPeakVariations();
    std::string out;
    putU32(out, 0x00010000);
    putU16(out, axisCount);
    putU16(out, 1);  // sharedTupleCount
    putU32(out, 30); // shared tuples after the 20-byte header and five short offsets
    putU16(out, 4);  // glyphCount
    putU16(out, 0);  // short offsets
    putU32(out, 32); // glyph data array
    std::size_t at = 0;
    for (std::size_t size : {std::size_t{0}, std::size_t{0}, square.size(), composite.size(), repeated.size()})
        putU16(out, static_cast<std::uint32_t>((at += size) / 2));
    putU16(out, 0x4000); // shared tuple 0: peak 1.0
    return out + square + composite + repeated;
}

// Advance deltas 0, 56 and 64 over the region peaking at 1, without a delta-set map.
std::string fixtureHvar()
{
    std::string out;
    putU16(out, 1);
    putU16(out, 0);
    putU32(out, 20); // item variation store
    putU32(out, 0);  // no advance map
    putU32(out, 0);
    putU32(out, 0);
    putU16(out, 1);  // store format
    putU32(out, 12); // region list
    putU16(out, 1);  // one data set
    putU32(out, 22);
    for (std::uint32_t v : {1, 1, 0, 0x4000, 0x4000}) // axes, regions, start/peak/end
        putU16(out, v);
    for (std::uint32_t v : {3, 0, 1, 0}) // items, word deltas, region indexes, region 0
        putU16(out, v);
    for (int d : {0, 56, 64})
        out += static_cast<char>(d);
    return out;
}

bm::Glyph *squareGlyph()
{
    auto *glyph = new bm::Glyph();
    glyph->setName("square");
    glyph->defaultWidth = 200;
    bm::TrueTypeData &data = *glyph->ttDataCreate();
    for (auto [x, y] : {std::pair{0, 0}, {50, 0}, {100, 100}, {0, 100}})
        data.points.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), bm::ttOnCurve});
    data.endpoint = {3};
    data.state = bm::sValid;
    return glyph;
}

bm::Glyph *compositeGlyph()
{
    auto *glyph = new bm::Glyph();
    glyph->setName("combo");
    glyph->defaultWidth = 300;
    bm::Component component;
    component.name = "square";
    component.matrix = bm::Matrix::translation(10, 20);
    glyph->components.push_back(component);
    glyph->ttDataCreate()->state = bm::sValid;
    return glyph;
}

// Two points of one contour: moving point 0 alone moves the whole contour.
bm::Glyph *pairGlyph()
{
    auto *glyph = new bm::Glyph();
    glyph->setName("pair");
    glyph->defaultWidth = 100;
    bm::TrueTypeData &data = *glyph->ttDataCreate();
    data.points = {{0, 0, bm::ttOnCurve}, {10, 0, bm::ttOnCurve}};
    data.endpoint = {1};
    data.state = bm::sValid;
    return glyph;
}

class VariableFixtureTest : public ::testing::Test {
protected:
    std::istringstream input;
    ot::FontFile file{&input};
    ot::tGvar *gvar = nullptr;
    ot::tHvar *hvar = nullptr;
    ot::tFvar *fvar = nullptr;
    ot::tGlyf *glyf = nullptr;

    void SetUp() override
    {
        std::string bytes;
        for (const auto &[tag, table] : {std::pair<const char *, std::string>{"fvar", fixtureFvar()},
                                         {"avar", fixtureAvar()},
                                         {"gvar", fixtureGvar()},
                                         {"HVAR", fixtureHvar()}}) {
            ot::Table *t = file.createAndAddTable(tagOf(tag));
            t->offset = static_cast<std::uint32_t>(bytes.size());
            t->length = static_cast<std::uint32_t>(table.size());
            t->state = ot::TableState::Listed;
            bytes += table;
            bytes.resize((bytes.size() + 3) & ~std::size_t{3}, '\0');
        }
        input.str(bytes);
        glyf = dynamic_cast<ot::tGlyf *>(file.createAndAddTable(tagOf("glyf")));
        glyf->glyphs = {new bm::Glyph(), squareGlyph(), compositeGlyph(), pairGlyph()};
        glyf->state = ot::TableState::Loaded;

        gvar = dynamic_cast<ot::tGvar *>(file.table(tagOf("gvar"), true));
        hvar = dynamic_cast<ot::tHvar *>(file.table(tagOf("HVAR"), true));
        fvar = dynamic_cast<ot::tFvar *>(file.table(tagOf("fvar"), false));
    }

public:
    static ot::Tag tagOf(const char *text)
    {
        ot::Tag tag = 0;
        bm::tagFromString(tag, text);
        return tag;
    }

    ot::VariedPoints pointsAt(std::size_t glyph, double userWeight)
    {
        bm::Glyph &g = *glyf->glyphs[glyph];
        ot::VariedPoints defaults;
        if (g.components.empty())
            for (const bm::TrueTypePoint &p : g.ttData()->points)
                defaults.emplace_back(p.x, p.y);
        else
            defaults.emplace_back(g.components.front().matrix.dx, g.components.front().matrix.dy);
        defaults.insert(defaults.end(), {{0, 0}, {g.defaultWidth, 0}, {0, 0}, {0, 0}});
        const std::vector<double> location = {fvar->axes.axes[0].toNormalized(userWeight)};
        return ot::pointsAtLocation(defaults, gvar->glyphTuples[glyph], location,
                                    g.components.empty() ? &g.ttData()->endpoint : nullptr);
    }
};

TEST_F(VariableFixtureTest, OutlinesAndAdvancesAtThreeLocations)
{
    ASSERT_TRUE(gvar && hvar && fvar);
    struct Case {
        double user;
        double normalized; // through avar: 525 lies half way from 400 to 650 (0.75)
        ot::VariedPoints square;
        ot::VariedPoints combo; // offset, then the advance phantom
    };
    // Square at scalar s: point 0 (24s, 0), point 2 (100 + 40s, 100 + 16s); point 1 is
    // inferred between them: x = 24s + 50 * ((100 + 40s) - 24s) / 100 = 50 + 32s, y = 0;
    // point 3 wraps from point 2 to point 0: x = 0 takes point 0's move (24s), y = 100
    // takes point 2's (16s). Advance 200 + 56s. Combo: (10 + 32s, 20 - 16s), 300 + 64s.
    const Case cases[] = {
        {525, 0.375, {{9, 0}, {62, 0}, {115, 106}, {9, 106}, {0, 0}, {221, 0}}, {{22, 14}, {0, 0}, {324, 0}}},
        {650, 0.75, {{18, 0}, {74, 0}, {130, 112}, {18, 112}, {0, 0}, {242, 0}}, {{34, 8}, {0, 0}, {348, 0}}},
        {900, 1.0, {{24, 0}, {82, 0}, {140, 116}, {24, 116}, {0, 0}, {256, 0}}, {{42, 4}, {0, 0}, {364, 0}}},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(fvar->axes.axes[0].toNormalized(c.user), c.normalized) << c.user;
        const ot::VariedPoints square = pointsAt(1, c.user), combo = pointsAt(2, c.user);
        for (std::size_t i = 0; i < c.square.size(); ++i)
            EXPECT_EQ(square[i], c.square[i]) << c.user << " point " << i;
        for (std::size_t i = 0; i < c.combo.size(); ++i)
            EXPECT_EQ(combo[i], c.combo[i]) << c.user << " point " << i;
        const std::vector<double> location = {c.normalized};
        EXPECT_EQ(hvar->advanceDelta(1, location), c.square[5].x - 200) << c.user;
        EXPECT_EQ(hvar->advanceDelta(2, location), c.combo[2].x - 300) << c.user;
        EXPECT_EQ(hvar->advanceDelta(0, location), 0) << c.user;
    }
}

TEST_F(VariableFixtureTest, MastersAndLayersFromTheTuples)
{
    ASSERT_TRUE(gvar && fvar);
    bm::Axes &axes = fvar->axes;
    const std::string shortName = axes.axes[0].shortNameIn(axes);
    const std::string light = ":" + shortName + "=400", heavy = ":" + shortName + "=900";
    ASSERT_EQ(axes.masters.size(), 2u);
    EXPECT_EQ(axes.masters[0].name, light);
    EXPECT_EQ(axes.masters[1].name, heavy);
    EXPECT_EQ(axes.masters[1].index, 2);
    EXPECT_EQ(axes.masters[1].normalizedLocation, std::vector<double>{1.0});

    const bm::BrelmarkData &square = *glyf->glyphs[1]->bmData();
    const bm::Layer *body = square.findLayer(light, true);
    const bm::Layer *bold = square.findLayer(heavy, true);
    ASSERT_TRUE(body && bold);
    EXPECT_TRUE(body->active);
    EXPECT_EQ(bold->advanceWidth, 256);
    std::vector<bm::Point> nodes;
    for (const bm::Shape &shape : bold->shapes)
        for (const bm::Contour &contour : shape.contours)
            for (const bm::Node &node : contour.nodes)
                nodes.push_back(node.point);
    EXPECT_EQ(nodes, (std::vector<bm::Point>{{24, 0}, {82, 0}, {140, 116}, {24, 116}}));

    const bm::Layer *comboBold = glyf->glyphs[2]->bmData()->findLayer(heavy, true);
    ASSERT_TRUE(comboBold);
    ASSERT_EQ(comboBold->components.size(), 1u);
    EXPECT_EQ(comboBold->components.front().matrix.dx, 42);
    EXPECT_EQ(comboBold->components.front().matrix.dy, 4);
    EXPECT_EQ(comboBold->advanceWidth, 364);

    // Both tuples of "pair" apply at their common peak: (5, 7) + (1, 1) on point 0, and
    // point 1 shifts with it. The second layer's name takes a suffix and makes no master.
    const bm::BrelmarkData &pair = *glyf->glyphs[3]->bmData();
    const bm::Layer *pairBold = pair.findLayer(heavy, true);
    ASSERT_TRUE(pairBold);
    ASSERT_TRUE(pair.findLayer(heavy + ",st=200", true));
    std::vector<bm::Point> pairNodes;
    for (const bm::Shape &shape : pairBold->shapes)
        for (const bm::Contour &contour : shape.contours)
            for (const bm::Node &node : contour.nodes)
                pairNodes.push_back(node.point);
    EXPECT_EQ(pairNodes, (std::vector<bm::Point>{{6, 8}, {16, 8}}));

    // .notdef does not vary: only its body layer, named for the default location.
    const bm::BrelmarkData *notdef = glyf->glyphs[0]->bmData();
    ASSERT_TRUE(notdef);
    ASSERT_EQ(notdef->layers.size(), 1u);
    EXPECT_EQ(notdef->layers.front().name, light);
}

TEST(VariableFixtureErrorsTest, AxisCountAndOutlineTable)
{
    struct Case {
        const char *what;
        std::uint16_t axisCount;
        bool withGlyf;
        std::int32_t code;
    };
    const Case cases[] = {
        {"axis count differs from fvar", 2, true, ot::kAxisCountMismatch},
        {"no glyf", 1, false, ot::kGlyfMissing},
    };
    for (const Case &c : cases) {
        const std::string fvar = fixtureFvar(), gvar = fixtureGvar(c.axisCount);
        std::istringstream input(fvar + gvar);
        ot::FontFile file(&input);
        ot::Table *fvarTable = file.createAndAddTable(VariableFixtureTest::tagOf("fvar"));
        fvarTable->length = static_cast<std::uint32_t>(fvar.size());
        fvarTable->state = ot::TableState::Listed;
        ot::Table *gvarTable = file.createAndAddTable(VariableFixtureTest::tagOf("gvar"));
        gvarTable->offset = static_cast<std::uint32_t>(fvar.size());
        if (c.withGlyf)
            file.createAndAddTable(VariableFixtureTest::tagOf("glyf"))->state = ot::TableState::Loaded;
        try {
            gvarTable->read(nullptr);
            ADD_FAILURE() << c.what;
        } catch (const ot::Exception &e) {
            EXPECT_EQ(e.code, c.code) << c.what;
        }
    }
}

} // namespace
