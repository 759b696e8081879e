#include "brelmark/font/MetricValues.h"

#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Ref.h"

#include <gtest/gtest.h>

using bm::MetricValues;

namespace {

bm::Ref<bm::Style> styleWithOddMetrics()
{
    auto style = bm::makeRef<bm::Style>();
    bm::Metrics &m = style->metrics;
    m.setDefaults(2048);
    m.ascender = 1234;
    m.curveTension = 0.5;
    m.width = 3;
    m.weight = 200;
    return style;
}

} // namespace

TEST(MetricValues, ResetsToDefaultsKeepingTensionAndWidth)
{
    auto style = styleWithOddMetrics();
    MetricValues set;
    set.upm = 1000;
    set.values[MetricValues::weight] = 700;
    set.applyTo(*style);
    const bm::Metrics &m = style->metrics;
    EXPECT_EQ(m.upm, 1000);
    EXPECT_EQ(m.ascender, 750); // default for 1000 units, not the old 1234
    EXPECT_EQ(m.capsHeight, 700);
    EXPECT_EQ(m.weight, 700);
    EXPECT_EQ(m.width, 3);
    EXPECT_EQ(m.curveTension, 0.5);
}

TEST(MetricValues, EachIdentifierFillsItsMetricAndOthersAreIgnored)
{
    auto style = styleWithOddMetrics();
    MetricValues set;
    for (std::int32_t id = -1; id <= 12; ++id)
        set.values[id] = 100 + id;
    set.applyTo(*style);
    const bm::Metrics &m = style->metrics;
    const double expected[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
    const double actual[] = {m.ascender, m.descender, m.lineGap, m.safeTop, m.safeBottom, m.capsHeight,
                             m.xHeight, m.width, m.weight, m.italicAngle, m.underlinePosition,
                             m.underlineThickness};
    for (int id = 0; id < 12; ++id)
        EXPECT_EQ(actual[id], expected[id]) << "id " << id;
    EXPECT_EQ(m.measurementLine, 250); // untouched by ids -1 and 12
    EXPECT_EQ(m.curveTension, 0.5);
}
