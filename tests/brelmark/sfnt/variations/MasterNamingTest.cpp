#include "brelmark/sfnt/tables/variations/MasterNaming.h"

#include "brelmark/sfnt/tables/variations/Fvar.h"
#include "brelmark/sfnt/tables/variations/Stat.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

bm::Axis namedAxis(const char *tag, const char *name, const char *shortName, double minimum, double defaultValue,
                   double maximum)
{
    bm::Axis axis(tag);
    axis.name = name;
    axis.shortName = shortName;
    axis.minimum = minimum;
    axis.defaultValue = defaultValue;
    axis.maximum = maximum;
    return axis;
}

bm::Master masterAt(const std::string &name, const std::vector<double> &normalized)
{
    bm::Master master;
    master.name = name;
    master.normalizedLocation = normalized;
    return master;
}

bm::AxisValue axisValue(const char *name, double nominal, double low, double high, bool elidable)
{
    bm::AxisValue value;
    value.name = name;
    value.nominal = nominal;
    value.rangeMinimum = low;
    value.rangeMaximum = high;
    value.flags = elidable ? bm::AxisValue::kElidable : 0;
    return value;
}

// Weight 0..400..900 ("wt") and width 50..100..200 ("wd").
ot::tFvar weightWidthSpace()
{
    ot::tFvar fvar;
    fvar.axes.axes = {namedAxis("wght", "Weight", "wt", 0, 400, 900), namedAxis("wdth", "Width", "wd", 50, 100, 200)};
    fvar.axes.elidedFallbackName = "Roman";
    return fvar;
}

// The new names; each master's rename must be recorded under its old name.
std::vector<std::string> namesAfterNaming(ot::tFvar &fvar, const ot::tStat *stat)
{
    std::vector<std::string> oldNames;
    for (const bm::Master &m : fvar.axes.masters)
        oldNames.push_back(m.name);
    std::map<std::string, std::string> renames;
    ot::nameMasters(fvar, stat, renames);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < oldNames.size(); ++i) {
        names.push_back(fvar.axes.masters[i].name);
        EXPECT_EQ(renames[oldNames[i]], names.back()) << "rename of " << oldNames[i];
    }
    return names;
}

TEST(MasterNaming, BuiltInWordsOfTheStandardAxes)
{
    struct Case {
        std::vector<double> normalized;
        const char *name;
        const char *styleName;
        double weightValue;
        double widthValue;
    };
    // Weight user value 400 + 500 n above the default, 400 + 400 n below; width 100 + 100 n
    // above, 100 + 50 n below. Width class of 75 %: (75 - 62.5) / 12.5 + 2 = 3.
    const Case cases[] = {
        {{0.6, 0}, "Bold", "Bold", 700, 5},
        {{0, 0}, "Regular", "Regular", 400, 5},
        {{-1, 0}, "Hairline", "Hairline", 0, 5},
        {{-0.25, -0.5}, "CondensedLight", "Condensed Light", 300, 3},
    };
    for (const Case &c : cases) {
        ot::tFvar fvar = weightWidthSpace();
        fvar.axes.masters = {masterAt(":old", c.normalized)};
        std::map<std::string, std::string> renames;
        ot::nameMasters(fvar, nullptr, renames);
        const bm::Master &m = fvar.axes.masters[0];
        EXPECT_EQ(m.name, c.name);
        EXPECT_EQ(m.styleName, c.styleName);
        EXPECT_EQ(m.weightValue, c.weightValue) << c.name;
        EXPECT_EQ(m.widthValue, c.widthValue) << c.name;
        EXPECT_EQ(renames, (std::map<std::string, std::string>{{":old", c.name}}));
    }
}

TEST(MasterNaming, SecondMasterOfTheSameNameFallsBackToItsOwnName)
{
    ot::tFvar fvar = weightWidthSpace();
    fvar.axes.masters = {masterAt(":a", {0.6, 0}), masterAt(":b", {0.6, 0})};
    EXPECT_EQ(namesAfterNaming(fvar, nullptr), (std::vector<std::string>{"Bold", ":b"}));
}

TEST(MasterNaming, MasterWithoutShortNamesIsLeftAlone)
{
    ot::tFvar fvar = weightWidthSpace();
    fvar.axes.axes[1].shortName.clear();
    fvar.axes.masters = {masterAt(":a", {0.6, 0})};
    std::map<std::string, std::string> renames;
    ot::nameMasters(fvar, nullptr, renames);
    EXPECT_TRUE(renames.empty());
    EXPECT_EQ(fvar.axes.masters[0].name, ":a");
    EXPECT_EQ(fvar.axes.masters[0].weightValue, -1);
}

TEST(MasterNaming, ContrastAndOpticalSizeWords)
{
    struct Case {
        const char *opticalAxisName;
        std::vector<double> normalized;
        const char *name;
    };
    // Contrast 0..200..1000, optical size 0..30..60.
    const Case cases[] = {
        // Contrast 50 gives "Low", size 6 appends "Small" without a blank.
        {"Optical size", {-0.75, -0.8}, "LowSmall"},
        // An axis named "optical" rescales: 10 * 60 / 60 + 12 = 22 replaces the words.
        {"Optical", {-0.75, -2.0 / 3}, "22"},
        // 12 + 30 * 60 / 60 = 42 is a display size; contrast 600 "High" stays in front.
        {"optical", {0.5, 0}, "HighDisplay"},
    };
    for (const Case &c : cases) {
        ot::tFvar fvar;
        fvar.axes.axes = {namedAxis("CNTR", "Contrast", "ct", 0, 200, 1000),
                          namedAxis("opsz", c.opticalAxisName, "op", 0, 30, 60)};
        fvar.axes.masters = {masterAt(":m", c.normalized)};
        EXPECT_EQ(namesAfterNaming(fvar, nullptr), (std::vector<std::string>{c.name}));
    }
}

// Weight and a grade axis ("gr") that has no built-in words.
ot::tFvar gradeSpace()
{
    ot::tFvar fvar;
    fvar.axes.axes = {namedAxis("wght", "Weight", "wt", 100, 400, 900), namedAxis("GRAD", "Grade", "gr", -1, 0, 1)};
    return fvar;
}

TEST(MasterNaming, NamedInstancesWhenTheAxesGiveNoWords)
{
    ot::tFvar fvar = gradeSpace();
    fvar.axes.instances = {{"Medium", {500, 0}},
                           {"Semi Bold Italic", {600, 0.005}},
                           {"\xE5\xA4\xAA \xE5\xAD\x97", {900, 1}}}; // 太 字
    fvar.axes.masters = {masterAt(":wt=600,gr=0", {0.4, 0}),       // same location as the second
                         masterAt(":wt=500,gr=0", {0.8, 0}),       // location text of the first
                         masterAt(":wt=900,gr=1", {1, 1}),         // non-Latin name keeps its bytes
                         masterAt(":wt=100,gr=-1", {-1, -1})};     // nothing fits
    EXPECT_EQ(namesAfterNaming(fvar, nullptr),
              (std::vector<std::string>{"SemiBoldItalic", "Medium", "\xE5\xA4\xAA\xE5\xAD\x97", ":wt=100,gr=-1"}));
    const bm::Master &semiBold = fvar.axes.masters[0];
    EXPECT_EQ(semiBold.styleName, "Semi Bold Italic");
    EXPECT_EQ(semiBold.weightValue, 600);
    EXPECT_EQ(semiBold.widthValue, 5);
    EXPECT_EQ(semiBold.weightWord, "SemiBold");
    EXPECT_EQ(semiBold.slopeWord, "Italic");
    EXPECT_EQ(semiBold.userLocation, (std::vector<double>{600, 0}));
    EXPECT_EQ(fvar.axes.masters[3].styleName, ":wt=100,gr=-1");
}

// Weight values Regular 350-450 (elidable) and Bold 650-750; width values Condensed 75 and
// Normal 100 (elidable); width comes first in the display order.
ot::tFvar statSpace()
{
    ot::tFvar fvar = weightWidthSpace();
    fvar.axes.axes[0].values = {axisValue("Regular", 400, 350, 450, true), axisValue("Bold", 700, 650, 750, false)};
    fvar.axes.axes[1].values = {axisValue("Condensed", 75, 75, 75, false), axisValue("Normal", 100, 100, 100, true)};
    fvar.axes.axisOrder = {1, 0};
    return fvar;
}

TEST(MasterNaming, StatAxisValuesInDisplayOrder)
{
    ot::tFvar fvar = statSpace();
    ot::tStat stat;
    fvar.axes.masters = {masterAt(":a", {0.6, -0.5}),  // 700, 75
                         masterAt(":c", {0.08, 0}),    // 440 lies in Regular's range: all elidable
                         masterAt(":d", {0.4, 0})};    // 600 has no value: built-in words
    EXPECT_EQ(namesAfterNaming(fvar, &stat),
              (std::vector<std::string>{"CondensedBold", "Roman", "SemiBold"}));
    const bm::Master &bold = fvar.axes.masters[0];
    EXPECT_EQ(bold.styleName, "Condensed Bold");
    EXPECT_EQ(bold.weightValue, 700);
    EXPECT_EQ(bold.widthValue, 3);
    EXPECT_EQ(bold.widthWord, "Condensed");
}

TEST(MasterNaming, StatAxisWithoutValuesStopsStatNaming)
{
    ot::tFvar fvar = statSpace();
    fvar.axes.axes[0].values = {axisValue("Fett", 700, 700, 700, false)};
    fvar.axes.axes[1].values.clear();
    fvar.axes.axisOrder = {0, 1};
    ot::tStat stat;
    fvar.axes.masters = {masterAt(":a", {0.6, 0})};
    EXPECT_EQ(namesAfterNaming(fvar, &stat), (std::vector<std::string>{"Bold"}));
}

} // namespace
