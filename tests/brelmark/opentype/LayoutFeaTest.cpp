#include "brelmark/names/NameAtoms.h"
#include "brelmark/opentype/LayoutFea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FeatureText, LineEndAndCount)
{
    struct Case {
        const char *text;
        const char *code;
        std::int32_t lines;
    };
    const Case cases[] = {{"", "", 0}, {"a", "a\n", 1}, {"a\nb", "a\nb\n", 2}, {"a\n\n", "a\n\n", 2}};
    for (const Case &c : cases) {
        otl::FeatureText feature("liga", c.text);
        EXPECT_EQ(feature.code, c.code) << c.text;
        EXPECT_EQ(feature.lineCount, c.lines) << c.text;
    }
}

TEST(FeatureText, RefreshTag)
{
    otl::FeatureText feature("liga", "# ligatures\nfeature dlig{\n} dlig;");
    EXPECT_TRUE(feature.refreshTag());
    EXPECT_EQ(feature.tag, "dlig");
    EXPECT_FALSE(feature.refreshTag());
    otl::FeatureText none("kern", "languagesystem DFLT dflt;");
    EXPECT_FALSE(none.refreshTag());
    EXPECT_EQ(none.tag, "kern");
}

TEST(LayoutFea, FeaturesOfCodeTextAndOfParsedCode)
{
    otl::LayoutFea holder(nullptr, nullptr, nullptr, nullptr, "");
    EXPECT_TRUE(holder.isEmpty());
    holder.code = "languagesystem DFLT dflt;\n# feature ss01 is gone\nfeature liga {\n} liga;\nfeature kern{ } kern;\n";
    std::vector<std::string> tags = {"stale"};
    EXPECT_EQ(holder.featureTags(tags), 2);
    EXPECT_EQ(tags, (std::vector<std::string>{"liga", "kern"}));
    EXPECT_TRUE(holder.hasFeature("kern"));
    EXPECT_FALSE(holder.hasFeature("ss01"));

    // Once parsed, only the parsed features count.
    holder.addFeatureCode("calt", "feature calt { } calt;");
    holder.addFeatureCode("smcp", "feature smcp {\n} smcp;");
    holder.addFeatureCode("calt", "feature calt {\n} calt;");
    EXPECT_EQ(holder.featureTags(tags), 2);
    EXPECT_EQ(tags, (std::vector<std::string>{"calt", "smcp"}));
    EXPECT_EQ(holder.parsedFeatures()->features[1].firstLine, 2);

    holder.classes.add("@lc", {bm::NameAtoms::instance().atomFor("a")});
    holder.clear(false);
    EXPECT_FALSE(holder.isParsed());
    EXPECT_FALSE(holder.isEmpty()); // the class stays
    holder.clean(true);
    EXPECT_TRUE(holder.isEmpty());
}

TEST(LayoutFea, AssignKeepsFontAndStyle)
{
    otl::LayoutFea source(nullptr, nullptr, nullptr, nullptr, "");
    source.addFeatureCode("liga", "feature liga { } liga;");
    source.classes.add("@lc", {bm::NameAtoms::instance().atomFor("a")});
    source.feaPath = "features.fea";
    otl::LayoutFea target(nullptr, nullptr, nullptr, nullptr, "");
    target.code = "old";
    target.assign(source);
    EXPECT_TRUE(target.isParsed());
    EXPECT_EQ(target.code, "");
    EXPECT_EQ(target.classes.count(), 1);
    EXPECT_EQ(target.feaPath, "features.fea");
    otl::LayoutFea unparsed(nullptr, nullptr, nullptr, nullptr, "");
    target.assign(unparsed);
    EXPECT_FALSE(target.isParsed());
}

TEST(LayoutFea, DefineClassAnswersOnlyTheSameMembers)
{
    otl::LayoutFea holder(nullptr, nullptr, nullptr, nullptr, "");
    const std::int32_t a = bm::NameAtoms::instance().atomFor("a");
    const std::int32_t b = bm::NameAtoms::instance().atomFor("b");
    bm::FeaClass *defined = holder.defineClass("@ab", {a, b}, 0);
    ASSERT_NE(defined, nullptr);
    EXPECT_EQ(holder.defineClass("@ab", {a, b}, 0), defined);
    EXPECT_EQ(holder.defineClass("@ab", {b}, 0), nullptr);
    EXPECT_EQ(defined->glyphList, (std::vector<std::int32_t>{a, b}));
}

} // namespace
