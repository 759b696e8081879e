#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/variations/GlyphVariations.h"
#include "brelmark/sfnt/tables/variations/Gvar.h"
#include "brelmark/sfnt/tables/variations/GvarLocationNames.h"
#include "brelmark/sfnt/tables/variations/Hvar.h"
#include "brelmark/sfnt/tables/variations/Mvar.h"
#include "brelmark/style/Axes.h"

#include "../SfntFileBytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using sfnttest::putU16;
using sfnttest::putU32;

struct TupleSpec {
    std::uint16_t dataSize;
    std::uint16_t index; // with 0x8000 a peak of 1.0 is embedded
    std::vector<int> data;
};

std::vector<std::uint8_t> glyphVariationBytes(const std::vector<TupleSpec> &tuples)
{
    std::string headers;
    std::vector<std::uint8_t> data;
    for (const TupleSpec &t : tuples) {
        putU16(headers, t.dataSize);
        putU16(headers, t.index);
        if (t.index & 0x8000)
            putU16(headers, 0x4000);
        for (int b : t.data)
            data.push_back(static_cast<std::uint8_t>(b));
    }
    std::string out;
    putU16(out, static_cast<std::uint32_t>(tuples.size()));
    putU16(out, static_cast<std::uint32_t>(4 + headers.size()));
    out += headers;
    std::vector<std::uint8_t> bytes(out.begin(), out.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// Point 0 moved by (5, 7).
const TupleSpec kGoodTuple{7, 0xA000, {0x01, 0x00, 0x00, 0x00, 5, 0x00, 7}};

TEST(GvarTest, OverrunningTuplesAreSkippedAndReported)
{
    struct Case {
        const char *what;
        std::vector<TupleSpec> tuples;
        const char *message;
    };
    const Case cases[] = {
        {"shared tuple index past the shared tuples", {{0, 0x0003, {}}, kGoodTuple}, "shared tuple index"},
        // Three point numbers promised inside three bytes of data.
        {"point run past the tuple's data", {{3, 0xA000, {0x03, 0x02, 0x00}}, kGoodTuple}, "past the tuple's data"},
        // One point, but an X run of two deltas.
        {"delta run past the count", {{6, 0xA000, {0x01, 0x00, 0x00, 0x01, 1, 2}}, kGoodTuple},
         "we have a problem while parsing gvar delta"},
        {"data size past the glyph's end", {kGoodTuple, {100, 0xA000, {}}}, "past the glyph's end"},
    };
    const ot::SharedTuples shared = {{1.0}};
    ot::GlyphVariationContext context;
    context.axisCount = 1;
    context.sharedTuples = &shared;
    context.pointCount = 6;
    for (const Case &c : cases) {
        const std::vector<std::uint8_t> bytes = glyphVariationBytes(c.tuples);
        std::ostringstream diagnostics;
        const std::vector<ot::TupleVariation> tuples =
            ot::readGlyphVariations(bytes.data(), bytes.size(), context, diagnostics);
        ASSERT_EQ(tuples.size(), 1u) << c.what;
        EXPECT_EQ(tuples[0].pointNumbers, std::vector<std::uint16_t>{0}) << c.what;
        EXPECT_EQ(tuples[0].deltas, (std::vector<std::int16_t>{5, 7})) << c.what;
        EXPECT_NE(diagnostics.str().find(c.message), std::string::npos) << c.what << ": " << diagnostics.str();
    }
}

TEST(GvarTest, TruncatedHeadersGiveNoTuples)
{
    std::vector<std::uint8_t> bytes = glyphVariationBytes({kGoodTuple});
    bytes.resize(6); // the tuple header stops after its data size
    std::ostringstream diagnostics;
    const ot::GlyphVariationContext context{1, nullptr, 6, 4};
    EXPECT_TRUE(ot::readGlyphVariations(bytes.data(), bytes.size(), context, diagnostics).empty());
    EXPECT_NE(diagnostics.str().find("glyph 4"), std::string::npos);
}

TEST(GvarTest, ParseLocationName)
{
    struct Case {
        const char *name;
        std::optional<ot::LocationValues> expected;
    };
    const Case cases[] = {
        {":wt=400,wd<100", ot::LocationValues{{"wt", 400}, {"wd", 100}}},
        {"wt>350.5; wd=-2", ot::LocationValues{{"wt", 350.5}, {"wd", -2}}},
        {":wt=400,st=200", ot::LocationValues{{"wt", 400}, {"st", 200}}},
        {"Bold", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ot::parseLocationName(c.name), c.expected) << c.name;
}

TEST(GvarTest, LocationNamesOrderByTheLastAxisFirst)
{
    bm::Axes axes;
    axes.axes.resize(2);
    axes.axes[0].name = "weight";
    axes.axes[0].shortName = "wt";
    axes.axes[0].defaultValue = 400;
    axes.axes[1].name = "width";
    axes.axes[1].shortName = "wd";
    axes.axes[1].defaultValue = 100;
    EXPECT_TRUE(ot::locationNameLess(axes, ":wt=700,wd=100", ":wt=400,wd=125"));
    EXPECT_FALSE(ot::locationNameLess(axes, ":wt=400,wd=125", ":wt=700,wd=100"));
    EXPECT_TRUE(ot::locationNameLess(axes, ":wt=400", ":wt=700"));       // width defaults to 100
    EXPECT_TRUE(ot::locationNameLess(axes, ":wd=100,wt=400", ":wt=400")); // equal: text order
}

TEST(GvarTest, MissingContainerOrFvar)
{
    const std::string bytes(64, '\0');
    std::istringstream in(bytes);
    const ot::BinaryStream stream(&in);
    ot::tGvar loose;
    try {
        loose.read(&stream);
        FAIL() << "no container";
    } catch (const ot::Exception &e) {
        EXPECT_EQ(e.code, ot::kNoContainer);
    }

    ot::FontFile file(&in);
    ot::Tag tag = 0;
    bm::tagFromString(tag, "gvar");
    try {
        file.createAndAddTable(tag)->read(&stream);
        FAIL() << "no fvar";
    } catch (const ot::Exception &e) {
        EXPECT_EQ(e.code, ot::kGvarFvarMissing);
    }
}

TEST(HvarTest, DeltaSetIndexMap)
{
    std::string bytes;
    putU16(bytes, 0x0021); // 3-byte entries, 2 inner bits
    putU16(bytes, 2);
    for (int b : {0x00, 0x01, 0x07, 0x00, 0x00, 0x02})
        bytes += static_cast<char>(b);
    std::istringstream in(bytes);
    const std::vector<ot::DeltaSetIndex> map = ot::readDeltaSetIndexMap(ot::BinaryStream(&in));
    ASSERT_EQ(map.size(), 2u);
    // 0x000107: inner 0x107 & 3 = 3, outer 0x107 >> 2 = 0x41.
    EXPECT_EQ(map[0].outer, 0x41u);
    EXPECT_EQ(map[0].inner, 3u);
    EXPECT_EQ(map[1].outer, 0u);
    EXPECT_EQ(map[1].inner, 2u);
}

ot::ItemVariationStore oneAxisStore(std::vector<std::int32_t> deltas)
{
    ot::ItemVariationStore store;
    store.axisCount = 1;
    store.regions = {{bm::AxisRegion{0, 1, 1}}};
    store.itemData.resize(1);
    store.itemData[0].regionIndexes = {0};
    store.itemData[0].deltas = std::move(deltas);
    return store;
}

TEST(HvarTest, GlyphsPastTheMapUseItsLastEntry)
{
    ot::tHvar hvar;
    hvar.store = oneAxisStore({10, 20});
    hvar.advanceMap = {{0, 0}, {0, 1}};
    EXPECT_EQ(hvar.advanceDelta(0, {0.5}), 5);
    EXPECT_EQ(hvar.advanceDelta(7, {0.5}), 10);   // entry 1: 20 * 0.5
    EXPECT_EQ(hvar.advanceDelta(1, {0.5, 0}), 0); // a location of another axis count
}

TEST(MvarTest, ReadAndEvaluateMasters)
{
    std::string bytes;
    for (std::uint32_t v : {1, 0, 0, 8, 2, 28}) // version, reserved, record size, count, store
        putU16(bytes, v);
    for (const auto &[tag, inner] : {std::pair{"xhgt", 0}, {"cpht", 1}}) {
        bytes += tag;
        putU16(bytes, 0);
        putU16(bytes, static_cast<std::uint32_t>(inner));
    }
    putU16(bytes, 1);  // store format
    putU32(bytes, 12); // region list
    putU16(bytes, 1);
    putU32(bytes, 22);
    for (std::uint32_t v : {1, 1, 0, 0x4000, 0x4000, 2, 0, 1, 0})
        putU16(bytes, v);
    bytes += static_cast<char>(10); // xhgt +10 at the peak
    bytes += static_cast<char>(0);  // cpht never varies
    std::istringstream in(bytes);
    const ot::BinaryStream stream(&in);
    ot::tMvar mvar;
    mvar.read(&stream);
    ASSERT_EQ(mvar.records.size(), 2u);

    bm::Axes axes;
    axes.masters = {bm::Master("light", 1, {0.0}), bm::Master("bold", 2, {1.0})};
    mvar.evaluateMasters(axes);
    ot::Tag xHeight = 0;
    bm::tagFromString(xHeight, "xhgt");
    ASSERT_EQ(mvar.masterDeltas.size(), 2u);
    EXPECT_FALSE(mvar.masterDeltas[0].has_value());
    EXPECT_EQ(mvar.masterDeltas[1], (ot::tMvar::MetricDeltas{{xHeight, 10}}));

    axes.masters.push_back(bm::Master("odd", 3, {1.0, 0.0}));
    mvar.evaluateMasters(axes);
    for (const auto &deltas : mvar.masterDeltas)
        EXPECT_FALSE(deltas.has_value());
}

} // namespace
