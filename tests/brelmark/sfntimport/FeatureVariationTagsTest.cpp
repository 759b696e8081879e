#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/opentype/FeatureVariation.h"
#include "brelmark/sfntimport/FeatureVariationTags.h"
#include "brelmark/sfntimport/Parser.h"
#include "brelmark/style/Axes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Tags = std::map<std::string, std::string>;

bm::Axis testAxis(const char *tag, double minimum, double defaultValue, double maximum)
{
    bm::Axis axis(tag);
    axis.minimum = minimum;
    axis.defaultValue = defaultValue;
    axis.maximum = maximum;
    axis.resetNormalizedMap();
    return axis;
}

otl::FeatureVariation variation(std::vector<otl::FeatureVariation::Condition> conditions,
                                std::map<std::string, std::string> substitutions)
{
    return {std::move(conditions), std::move(substitutions)};
}

class FeatureVariationTagsTest : public ::testing::Test {
protected:
    bm::Font font;
    bm::Axes axes;

    void SetUp() override
    {
        // Weight 100-400-900: below the default a normalized unit is 300, above it 500.
        axes.axes = {testAxis("wght", 100, 400, 900), testAxis("wdth", 75, 100, 125)};
        for (const char *name : {"dollar", "dollar.nostroke", "dollarAlt", "a", "a.alt"}) {
            auto *glyph = new bm::Glyph();
            glyph->setName(name);
            font.addGlyph(glyph);
        }
    }

    Tags tagsOf(const char *name) { return font.findGlyph(name)->tags; }

    bool store(const std::vector<otl::FeatureVariation> &variations)
    {
        return ot::Parser::storeFeatureVariationTags(&font, &axes, &variations);
    }
};

TEST_F(FeatureVariationTagsTest, PrefixFollowsTheSubstituteName)
{
    // 0.5 is 400 + 0.5 * 500 = 650; 1.0 is 900, the axis maximum, so it is left out.
    ASSERT_TRUE(store({variation({{0, 0.5, 1.0}}, {{"dollar", "dollar.nostroke"}, {"a", "dollarAlt"}}),
                       variation({{0, 0.5, 1.0}}, {{"dollar", "dollarAlt"}})}));
    EXPECT_EQ(tagsOf("dollar.nostroke"), (Tags{{"~650<wght", " "}}));
    EXPECT_EQ(tagsOf("dollarAlt"), (Tags{{"a~650<wght", " "}, {"dollar~650<wght", " "}}));
    EXPECT_TRUE(tagsOf("dollar").empty());
}

TEST_F(FeatureVariationTagsTest, SingleAxisRangesMergeWhenTheyTouch)
{
    struct Case {
        const char *what;
        std::vector<std::pair<double, double>> ranges; // normalized weight ranges, one set each
        Tags tags;
    };
    // Weight 100 is -1, 200 is -2/3, 300 is -1/3, 400 is 0, 500 is 0.2, 700 is 0.6.
    const Case cases[] = {
        {"touching", {{-1, 0}, {0, 0.6}}, {{"~wght<700", " "}}},
        {"apart", {{-1, 0}, {0.2, 0.6}}, {{"~wght<400", " "}, {"~500<wght<700", " "}}},
        {"inside a wider one", {{-2.0 / 3, -1.0 / 3}, {-1, 1}}, {{"~wght", " "}}},
        {"identical", {{0, 0.6}, {0, 0.6}}, {{"~400<wght<700", " "}}},
    };
    for (const Case &c : cases) {
        font.findGlyph("a.alt")->tags.clear();
        std::vector<otl::FeatureVariation> variations;
        for (const auto &[low, high] : c.ranges)
            variations.push_back(variation({{0, low, high}}, {{"a", "a.alt"}}));
        ASSERT_TRUE(store(variations)) << c.what;
        EXPECT_EQ(tagsOf("a.alt"), c.tags) << c.what;
    }
}

TEST_F(FeatureVariationTagsTest, MultiAxisSetsAreNeverMerged)
{
    // Width 0..1 is 100..125: 100 lies above the minimum 75, 125 is the maximum. The
    // conditions come in axis-index order whatever their order in the record.
    ASSERT_TRUE(store({variation({{1, 0, 1}, {0, 0.5, 1}}, {{"a", "a.alt"}}),
                       variation({{1, 0, 1}, {0, 0, 0.5}}, {{"a", "a.alt"}}),
                       variation({{0, 0.5, 1}, {1, 0, 1}}, {{"a", "a.alt"}})}));
    EXPECT_EQ(tagsOf("a.alt"), (Tags{{"~400<wght<650&100<wdth", " "}, {"~650<wght&100<wdth", " "}}));
}

TEST_F(FeatureVariationTagsTest, BoundsAreRoundedToTwoDecimals)
{
    // 0 to 1000 from 0: 0.4123456 is 412.3456, written 412.35. -16 to 16 from 0:
    // 17/128 is exactly 2.125, which rounds half away from zero to 2.13 (and -2.13).
    axes.axes = {testAxis("wght", 0, 0, 1000), testAxis("slnt", -16, 0, 16)};
    ASSERT_TRUE(store({variation({{0, 0.4123456, 1}, {1, -17.0 / 128, 17.0 / 128}}, {{"a", "a.alt"}})}));
    EXPECT_EQ(tagsOf("a.alt"), (Tags{{"~412.35<wght&-2.13<slnt<2.13", " "}}));
}

TEST_F(FeatureVariationTagsTest, ExistingTagTextBecomesABlank)
{
    font.findGlyph("a.alt")->tags["~650<wght"] = "kept";
    ASSERT_TRUE(store({variation({{0, 0.5, 1}}, {{"a", "a.alt"}})}));
    EXPECT_EQ(tagsOf("a.alt"), (Tags{{"~650<wght", " "}}));
}

TEST_F(FeatureVariationTagsTest, UnusableInputStoresNothing)
{
    const std::vector<otl::FeatureVariation> variations = {
        variation({{0, 0.5, 1}}, {{"missing", "a.alt"}, {"a", "missing.alt"}}),
        // Axis 2 does not exist: the region cannot be written, so the record is skipped.
        variation({{2, 0.5, 1}}, {{"dollar", "dollar.nostroke"}}),
    };
    EXPECT_FALSE(ot::Parser::storeFeatureVariationTags(nullptr, &axes, &variations));
    EXPECT_FALSE(ot::Parser::storeFeatureVariationTags(&font, nullptr, &variations));
    EXPECT_FALSE(ot::Parser::storeFeatureVariationTags(&font, &axes, nullptr));
    EXPECT_TRUE(store(variations));
    for (const char *name : {"a.alt", "dollar.nostroke"})
        EXPECT_TRUE(tagsOf(name).empty()) << name;
}

TEST(NormalizeConditionSetsTest, SortsThenMergesSingleAxisRanges)
{
    const ot::ConditionSet twoAxes = {{1, 0, 5}, {0, 2, 3}};
    std::vector<ot::ConditionSet> sets = {twoAxes, {{0, 300, 500}}, {{1, 0, 10}}, {{0, 100, 300}}};
    ot::normalizeConditionSets(sets);
    // Single conditions first, by axis and minimum: 100-300 and 300-500 touch and merge;
    // the two-axis set comes last with its conditions in axis order.
    ASSERT_EQ(sets.size(), 3u);
    const auto expectSet = [](const ot::ConditionSet &set, const ot::ConditionSet &expected) {
        ASSERT_EQ(set.size(), expected.size());
        for (std::size_t i = 0; i < set.size(); ++i) {
            EXPECT_EQ(set[i].axisIndex, expected[i].axisIndex) << i;
            EXPECT_EQ(set[i].minimum, expected[i].minimum) << i;
            EXPECT_EQ(set[i].maximum, expected[i].maximum) << i;
        }
    };
    expectSet(sets[0], {{0, 100, 500}});
    expectSet(sets[1], {{1, 0, 10}});
    expectSet(sets[2], {{0, 2, 3}, {1, 0, 5}});
}

TEST(NormalizeConditionSetsTest, OrderIgnoresMaximaAlone)
{
    EXPECT_FALSE(ot::lessConditionSet({{0, 1, 5}}, {{0, 1, 9}}));
    EXPECT_FALSE(ot::lessConditionSet({{0, 1, 9}}, {{0, 1, 5}}));
    EXPECT_TRUE(ot::lessConditionSet({{1, 9, 9}}, {{0, 1, 2}, {0, 3, 4}}));
    // The first differing condition decides, even when a later one would order them.
    EXPECT_FALSE(ot::lessConditionSet({{0, 1, 9}, {1, 5, 6}}, {{0, 1, 5}, {2, 0, 1}}));
    EXPECT_FALSE(ot::lessConditionSet({{0, 1, 5}, {2, 0, 1}}, {{0, 1, 9}, {1, 5, 6}}));
    EXPECT_TRUE(ot::lessConditionSet({{0, 1, 5}, {1, 5, 6}}, {{0, 1, 5}, {2, 0, 1}}));
}

} // namespace
