#include "brelmark/names/NameAtoms.h"
#include "brelmark/opentype/BasicFeatures.h"
#include "brelmark/opentype/LayoutFea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char *const kLanguageSystems =
    "languagesystem DFLT dflt; # Default default\nlanguagesystem latn dflt; # Latin default\n";

struct Holder {
    otl::LayoutFea fea{nullptr, nullptr, nullptr, nullptr, ""};

    std::string feature(const std::string &tag) const
    {
        if (!fea.parsedFeatures())
            return "";
        const otl::FeatureText *found = fea.parsedFeatures()->find(tag);
        return found ? found->code : "";
    }
    std::vector<std::string> classMembers(const std::string &className)
    {
        std::vector<std::string> names;
        if (const bm::FeaClass *found = fea.classes.findByName(className))
            for (std::int32_t atom : found->glyphList)
                names.push_back(bm::NameAtoms::instance().nameOf(atom));
        return names;
    }
    std::string prefix() const { return fea.parsedFeatures() ? fea.parsedFeatures()->prefix : ""; }
};

TEST(BasicFeatures, FeaturesFromThePresentGlyphs)
{
    struct Case {
        const char *what;
        bm::GlyphNameSet names;
        const char *tag;
        const char *text;
    };
    const Case cases[] = {
        {"capitals", {"B", "space", "A"}, "cpsp", "feature cpsp {\n pos @UPPERCASE <7 0 14 0>;\n} cpsp;\n\n"},
        {"percent only", {"slash", "zero", "percent"}, "frac",
         "feature frac {\n sub zero' @SLASH' zero' by percent;\n} frac;\n\n"},
        {"halves and quarters", {"fraction", "one", "two", "four", "onehalf", "onequarter"}, "frac",
         "feature frac {\n sub one' @SLASH' four' by onequarter;\n sub one' @SLASH' two' by onehalf;\n} frac;\n\n"},
        {"fi in the default part, fl in NOFI", {"f", "i", "l", "fi", "fl"}, "liga",
         "feature liga {\n sub f i by fi;\n lookup NOFI {\n sub f l by fl;\n } NOFI;\n"
         " language TRK exclude_dflt;\n lookup NOFI;\n} liga;\n\n"},
        {"i-rules only", {"f", "i", "fi"}, "liga",
         "feature liga {\n sub f i by fi;\n language TRK exclude_dflt;\n} liga;\n\n"},
        {"plain rules only", {"f", "l", "ff", "ffl", "fl"}, "liga",
         "feature liga {\n sub f f l by ffl;\n sub f f by ff;\n sub f l by fl;\n} liga;\n\n"},
        {"masculine ordinals", {"ordmasculine", "period", "one"}, "ordn",
         "feature ordn {\n sub @FIGURES o' by ordmasculine;\n sub @FIGURES period o' by ordmasculine;\n} ordn;\n\n"},
    };
    for (const Case &c : cases) {
        Holder holder;
        EXPECT_EQ(bm::generateBasicFeatures(holder.fea, c.names), 1) << c.what;
        EXPECT_EQ(holder.feature(c.tag), c.text) << c.what;
        EXPECT_EQ(holder.prefix(), kLanguageSystems) << c.what;
    }
}

TEST(BasicFeatures, ClassesKeepListOrder)
{
    Holder holder;
    const bm::GlyphNameSet names = {"zero", "one", "B", "A", "uni2215", "slash", "ordfeminine"};
    // cpsp and ordn; a slash without fraction glyphs defines @SLASH but writes no frac.
    EXPECT_EQ(bm::generateBasicFeatures(holder.fea, names), 2);
    EXPECT_EQ(holder.classMembers("@UPPERCASE"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(holder.classMembers("@SLASH"), (std::vector<std::string>{"slash", "uni2215"}));
    EXPECT_EQ(holder.classMembers("@FIGURES"), (std::vector<std::string>{"one", "zero"}));
    EXPECT_EQ(holder.feature("frac"), "");
}

TEST(BasicFeatures, NothingToAdd)
{
    Holder holder;
    EXPECT_EQ(bm::generateBasicFeatures(holder.fea, {"a", "space", "f", "i"}), 0);
    EXPECT_FALSE(holder.fea.isParsed());
    EXPECT_TRUE(holder.fea.classes.classes.empty());
}

TEST(BasicFeatures, ExistingFeaturesStay)
{
    const bm::GlyphNameSet names = {"A", "f", "i", "fi", "ordfeminine", "one"};
    Holder holder;
    holder.fea.addFeatureCode("liga", "feature liga { } liga;");
    EXPECT_EQ(bm::generateBasicFeatures(holder.fea, names), 2); // cpsp and ordn
    EXPECT_EQ(holder.feature("liga"), "feature liga { } liga;\n");
    EXPECT_EQ(holder.prefix(), ""); // not a fresh holder

    // With "ordn" present the generator stops before it; cpsp is new all the same.
    Holder withOrdinals;
    withOrdinals.fea.addFeatureCode("ordn", "feature ordn { } ordn;");
    EXPECT_EQ(bm::generateBasicFeatures(withOrdinals.fea, names), 2); // cpsp and liga

    // appendBasicFeatures starts afresh.
    EXPECT_EQ(bm::appendBasicFeatures(holder.fea, names), 3);
    EXPECT_NE(holder.feature("liga"), "feature liga { } liga;\n");
    EXPECT_EQ(holder.prefix(), kLanguageSystems);
}

} // namespace
