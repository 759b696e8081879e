#include "brelmark/builder/Builder.h"

#include "brelmark/font/Style.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using bm::Builder;
using bm::Style;

namespace {

struct StyleBuilder {
    bm::Ref<Style> style = bm::makeRef<Style>();
    Builder builder;

    StyleBuilder() { builder.setStyle(style.get()); }
};

} // namespace

TEST(BuilderStyle, KeyTablesAreFilled)
{
    const Builder b;
    EXPECT_EQ(b.nameKeys.size(), 11u);
    EXPECT_EQ(b.metricKeys.size(), 13u);
    EXPECT_EQ(b.flagKeys.size(), 3u);
    EXPECT_EQ(b.nameKeys.at("weight_name"), 10);
    EXPECT_EQ(b.metricKeys.at("underline_thickness"), 12);
    EXPECT_EQ(b.flagKeys.at("monospaced"), 2);
}

TEST(BuilderStyle, NamesReachTheirFields)
{
    struct Case {
        const char *key;
        std::function<std::string(const Style &)> field;
    };
    const Case cases[] = {
        {"TFN", [](const Style &s) { return s.names.tfn; }},
        {"TSN", [](const Style &s) { return s.names.tsn; }},
        {"SGN", [](const Style &s) { return s.names.sgn; }},
        {"SLN", [](const Style &s) { return s.names.sln; }},
        {"FFN", [](const Style &s) { return s.names.ffn; }},
        {"PSN", [](const Style &s) { return s.names.psn; }},
        {"MSN", [](const Style &s) { return s.names.msn; }},
        {"MRN", [](const Style &s) { return s.names.mrn; }},
        {"width_name", [](const Style &s) { return s.names.width; }},
        {"weight_name", [](const Style &s) { return s.names.weight; }},
        // Keys outside the table go to the name dictionary as they are.
        {"sample_text", [](const Style &s) { return s.names.dictValue("sample_text"); }},
        {"tfn", [](const Style &s) { return s.names.dictValue("tfn"); }},
    };
    for (const Case &c : cases) {
        StyleBuilder s;
        s.builder.styleName(c.key, "value");
        EXPECT_EQ(c.field(*s.style), "value") << c.key;
    }
}

TEST(BuilderStyle, NameIndicesOutsideTheFieldsUseTheDictionary)
{
    StyleBuilder s;
    s.builder.styleNameAt(11, "Italic");
    s.builder.styleNameAt(12, "Xyz");
    s.builder.styleNameAt(13, "2.0");
    s.builder.styleNameAt(14, "today");
    s.builder.styleNameAt(26, "https://example.org/license");
    const bm::StyleNames &names = s.style->names;
    EXPECT_EQ(names.slope, "Italic");
    EXPECT_EQ(names.other, "Xyz");
    EXPECT_EQ(names.dictValue("version"), "2.0");
    EXPECT_EQ(names.dictValue("creation_date"), "today");
    EXPECT_EQ(names.dictValue("url_license"), "https://example.org/license");
    EXPECT_EQ(names.dict.size(), 3u);

    // "OFN" (index 6), indices above 26 and negative ones are dropped.
    const bm::StyleNames before = names;
    s.builder.styleName("OFN", "dropped");
    s.builder.styleNameAt(27, "dropped");
    s.builder.styleNameAt(-1, "dropped");
    EXPECT_EQ(names.dict, before.dict);
    EXPECT_EQ(names.tfn, before.tfn);
}

TEST(BuilderStyle, MetricsAndFlagsReachTheirFields)
{
    StyleBuilder s;
    s.builder.styleMetric("upm", 2048);
    s.builder.styleMetric("x_height", 1100);
    s.builder.styleMetric("caps_height", 1400);
    s.builder.styleMetric("weight", 700);
    s.builder.styleMetric("upm ", 1); // not the key: the metric dictionary takes it
    s.builder.styleMetricAt(13, 5);   // outside the table: ignored
    s.builder.styleFlag("italic", true);
    s.builder.styleFlag("bold", true);
    s.builder.styleFlag("Bold", false); // keys are case-sensitive
    s.builder.styleFlagAt(3, true);

    const Style &style = *s.style;
    EXPECT_EQ(style.metrics.upm, 2048);
    EXPECT_EQ(style.metrics.xHeight, 1100);
    EXPECT_EQ(style.metrics.capsHeight, 1400);
    EXPECT_EQ(style.metrics.weight, 700);
    EXPECT_EQ(style.metrics.dict, (std::map<std::string, double>{{"upm ", 1}}));
    EXPECT_TRUE(style.flags.italic);
    EXPECT_TRUE(style.flags.bold);
    EXPECT_FALSE(style.flags.monospaced);
    EXPECT_EQ(style.flags.flags, (std::map<std::string, bool>{{"Bold", false}}));
}

TEST(BuilderStyle, TranslatedNamesKeepTheFirstEntry)
{
    StyleBuilder s;
    s.builder.translatedName("family#de", "Schrift", 0x407);
    s.builder.translatedName("family#de", "Andere", 0x807);
    const bm::TranslatedName &entry = s.style->names.translated.at("family#de");
    EXPECT_EQ(entry.text, "Schrift");
    EXPECT_EQ(entry.code, 0x407);
    EXPECT_TRUE(entry.extra.empty());
}

TEST(BuilderStyle, DerivedBuildersSeeBothRoutes)
{
    // The keyed forms call the indexed ones, so an override of styleNameAt sees a keyed name.
    struct Recorder : Builder {
        std::vector<int> indices;
        void styleNameAt(int index, const std::string &value) override
        {
            indices.push_back(index);
            Builder::styleNameAt(index, value);
        }
    };
    auto style = bm::makeRef<Style>();
    Recorder r;
    r.setStyle(style.get());
    r.styleName("PSN", "Sans-Bold");
    r.styleName("other", "x");
    EXPECT_EQ(r.indices, (std::vector<int>{5}));
    EXPECT_EQ(style->names.psn, "Sans-Bold");
}

TEST(BuilderStyle, WithoutAStyleNothingHappens)
{
    Builder b;
    b.styleName("TFN", "x");
    b.styleMetric("upm", 1);
    b.styleFlag("bold", true);
    b.translatedName("k", "t", 1);
    EXPECT_FALSE(b.currentStyle);
    // A style offered whole is not built.
    EXPECT_FALSE(b.beginStyle("s", 0, 0));
    EXPECT_FALSE(b.style(Style()));
}
