#include "brelmark/formats/glyphs/GlyphsReader.h"

#include "brelmark/names/NameAtoms.h"
#include "brelmark/records/Layer.h"
#include "brelmark/style/Axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using glyphsapp::Reader;

TEST(GlyphsMetricsKey, KeysBecomeExpressionsOrChangeNothing)
{
    struct Case {
        const char *key;
        const char *firstComponent; // null: the layer has none
        const char *expression;     // "kept": the old expression stays
    };
    const Case cases[] = {
        {"=H", nullptr, "H"},
        {"=+H", nullptr, "H"},
        {"+H", nullptr, "H"},
        {"=|H", nullptr, "|H"},
        {"=H*2", nullptr, "H*2"},
        {"H", nullptr, "H"},
        {"=40", nullptr, "kept"},
        {"= -12.5", nullptr, "kept"}, // blanks and a sign before the number
        {"=", nullptr, "kept"},
        {"=+", nullptr, "kept"},
        {"", nullptr, "kept"},
        {"auto", "A", "A"},
        {"automatic", "A", "A"},
        {"auto", nullptr, "kept"},
        {"n", nullptr, "kept"},  // the glyph's own name
        {"=n", nullptr, "kept"},
    };
    for (const Case &c : cases) {
        bm::Layer layer;
        layer.metricsLeft = "kept";
        if (c.firstComponent) {
            layer.components.emplace_back().name = c.firstComponent;
            layer.components.emplace_back().name = "Z";
        }
        Reader::setMetricsKey(layer, "n", c.key, "lsb");
        EXPECT_EQ(layer.metricsLeft, c.expression) << c.key;
    }
}

TEST(GlyphsMetricsKey, EachSideHasItsExpression)
{
    bm::Layer layer;
    Reader::setMetricsKey(layer, "n", "=a", "lsb");
    Reader::setMetricsKey(layer, "n", "=b", "rsb");
    Reader::setMetricsKey(layer, "n", "=c", "advance");
    Reader::setMetricsKey(layer, "n", "=d", "top");
    EXPECT_EQ(layer.metricsLeft, "a");
    EXPECT_EQ(layer.metricsRight, "b");
    EXPECT_EQ(layer.metricsWidth, "c");
    // A second key replaces the expression.
    Reader::setMetricsKey(layer, "n", "=e", "lsb");
    EXPECT_EQ(layer.metricsLeft, "e");
}

TEST(GlyphsValues, StripBraces)
{
    const std::pair<const char *, const char *> cases[] = {
        {"{120, 80}", "120, 80"}, {"{ }", ""}, {"", ""}, {"\t{{1,2}}\n", "1,2"}, {"a}b{c", "a}b{c"}, {"7", "7"},
    };
    for (const auto &[value, stripped] : cases)
        EXPECT_EQ(Reader::stripBraces(value), stripped) << value;
}

TEST(GlyphsValues, ParseIndexPair)
{
    struct Case {
        const char *text;
        bool ok;
        std::int32_t first;
        std::int32_t second;
    };
    const Case cases[] = {
        {"{2,5}", true, 2, 5}, {"3", true, 3, 3},      {"", false, -1, -1},   {" 7, 9", true, 7, 9},
        {"{x,4}", true, 0, 4}, {"{12a,3b}", true, 12, 3}, {"{", true, 0, 0}, {"{-2,1}", true, 0, 1},
    };
    for (const Case &c : cases) {
        std::int32_t first = -1;
        std::int32_t second = -1;
        EXPECT_EQ(Reader::parseIndexPair(c.text, first, second), c.ok) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

TEST(GlyphsValues, AGlyphNamedTwiceInAGroupIsListedTwice)
{
    glyphsapp::KerningGroups groups;
    Reader::addToGroup(groups, "H", "glyphsTestA");
    Reader::addToGroup(groups, "H", "glyphsTestB");
    Reader::addToGroup(groups, "H", "glyphsTestA");
    Reader::addToGroup(groups, "O", "glyphsTestB");
    bm::NameAtoms &atoms = bm::NameAtoms::instance();
    const std::int32_t a = atoms.atomFor("glyphsTestA");
    const std::int32_t b = atoms.atomFor("glyphsTestB");
    EXPECT_EQ(groups.at("H"), (std::vector<std::int32_t>{a, b, a}));
    EXPECT_EQ(groups.at("O"), (std::vector<std::int32_t>{b}));
}

TEST(GlyphsValues, ValueRangeWidensFromTheFirstValue)
{
    glyphsapp::ValueRange range;
    EXPECT_FALSE(range.set);
    range.add(5);
    EXPECT_TRUE(range.set);
    EXPECT_EQ(range.minimum, 5);
    EXPECT_EQ(range.maximum, 5);
    range.add(9);
    range.add(-2);
    range.add(3);
    EXPECT_EQ(range.minimum, -2);
    EXPECT_EQ(range.maximum, 9);
}

TEST(GlyphsValues, ComponentOrNew)
{
    bm::Layer layer;
    bm::Component &made = Reader::componentOrNew(nullptr, layer);
    ASSERT_EQ(layer.components.size(), 1u);
    EXPECT_EQ(&made, &layer.components.back());
    EXPECT_EQ(made.name, "");
    EXPECT_EQ(made.matrix, bm::Matrix(1, 0, 0, 1, 0, 0));
    EXPECT_EQ(made.nonSpacing, 0);
    EXPECT_EQ(made.index, -1);
    made.name = "A";
    EXPECT_EQ(&Reader::componentOrNew(&made, layer), &made);
    EXPECT_EQ(layer.components.size(), 1u);
}

bm::AxisValue stop(double value, const char *name)
{
    bm::AxisValue s;
    s.nominal = value;
    s.name = name;
    return s;
}

TEST(GlyphsValues, SortUniqueStops)
{
    std::vector<bm::AxisValue> stops{stop(700, "Bold"), stop(400, "Regular"), stop(400, "Book"), stop(100, "Thin")};
    Reader::sortUniqueStops(stops);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].nominal, 100);
    EXPECT_EQ(stops[1].nominal, 400);
    EXPECT_EQ(stops[1].name, "Regular"); // the first of the equal ones
    EXPECT_EQ(stops[2].nominal, 700);

    std::vector<bm::AxisValue> one{stop(3, "x")};
    Reader::sortUniqueStops(one);
    EXPECT_EQ(one.size(), 1u);
}

TEST(GlyphsValues, HyphenatedNamesOrderByHyphensThenText)
{
    std::vector<std::string> names{"b", "a-cy", "c-x", "a-cy-loclBGR"};
    std::sort(names.begin(), names.end(), glyphsapp::lessHyphenatedName);
    EXPECT_EQ(names, (std::vector<std::string>{"a-cy-loclBGR", "a-cy", "c-x", "b"}));
}

TEST(GlyphsValues, AxisAndMasterLookups)
{
    std::istringstream input;
    const auto reader = Reader::create(input);
    reader->axes().push_back({"Weight", "wght", false});
    reader->axes().push_back({"Width", "wdth", false});
    EXPECT_EQ(reader->axisIndex("Width"), 1);
    EXPECT_EQ(reader->axisIndex("width"), -1);
    EXPECT_EQ(reader->axisIndex("Slant"), -1);

    reader->masters().push_back({"m1", "Light", {}});
    reader->masters().push_back({"m2", "Bold", {}});
    reader->masters().push_back({"m1", "Copy", {}});
    const auto found = reader->findMaster("m1");
    ASSERT_NE(found, reader->masters().end());
    EXPECT_EQ(found->name, "Light");
    EXPECT_EQ(reader->findMaster("m3"), reader->masters().end());
}

} // namespace
