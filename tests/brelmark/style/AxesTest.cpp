#include "brelmark/style/Axes.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

bm::Axis axisOf(const char *name, double minimum, double defaultValue, double maximum)
{
    bm::Axis axis;
    axis.name = name;
    axis.minimum = minimum;
    axis.defaultValue = defaultValue;
    axis.maximum = maximum;
    return axis;
}

// Weight 100..400..900 and width 50..100..200.
bm::Axes weightAndWidth()
{
    bm::Axes axes;
    axes.axes = {axisOf("Weight", 100, 400, 900), axisOf("Width", 50, 100, 200)};
    return axes;
}

TEST(AxisShortNames, WellKnownDerivedAndRemembered)
{
    bm::Axes axes;
    EXPECT_EQ(axes.shortAxisName(axisOf("Weight", 0, 0, 1), ""), "wt");
    EXPECT_EQ(axes.shortAxisName(axisOf("\xE5\xB9\x85", 0, 0, 1), ""), "wd"); // 幅, three bytes
    EXPECT_EQ(axes.shortAxisName(axisOf("Contrast", 0, 0, 1), ""), "co");
    // "co" is taken: "c" with each later letter of "contour": "co" again, then "cn".
    EXPECT_EQ(axes.shortAxisName(axisOf("Contour", 0, 0, 1), ""), "cn");
    EXPECT_EQ(axes.shortAxisName(axisOf("CONTOUR", 0, 0, 1), "zz"), "cn"); // remembered by lower-case name
    EXPECT_EQ(axes.fullNameByShortName.at("cn"), "contour");
    EXPECT_EQ(axes.shortAxisName(axisOf("Optical size", 0, 0, 1), "Opsz"), "Op");

    const std::size_t known = axes.shortNameByFullName.size();
    EXPECT_EQ(axes.shortAxisName(axisOf("Wd", 0, 0, 1), ""), "wd"); // short already, not stored
    EXPECT_EQ(axes.shortNameByFullName.size(), known);

    bm::Axis own = axisOf("Grade", 0, 0, 1);
    own.shortName = "GR";
    EXPECT_EQ(own.shortNameIn(axes), "GR");
    EXPECT_EQ(axes.shortNameByFullName.count("grade"), 0u);
}

TEST(AxesLocations, NamesOfLocations)
{
    bm::Axes axes = weightAndWidth();
    EXPECT_EQ(axes.locationName({}, 0), ":wt=400,wd=100");
    // 400 + (400 - 100) * -0.5 = 250; 100 + (200 - 100) * 1 = 200.
    EXPECT_EQ(axes.locationName({-0.5, 1}, 0), ":wt=250,wd=200");

    axes.axes = {axisOf("Slant", -1, 0, 1)};
    axes.axes[0].shortName = "SLNT";
    EXPECT_EQ(axes.locationName({0.125}, 2), ":slnt=0.13"); // 12.5 hundredths round away from zero
    EXPECT_EQ(axes.locationName({-0.125}, 2), ":slnt=-0.13");
    EXPECT_EQ(axes.locationName({0.123}, 0), ":slnt=0.12");
}

TEST(AxesLocations, NamesOfRegions)
{
    struct Case {
        std::vector<double> location;
        std::vector<double> lower;
        std::vector<double> upper;
        const char *name;
    };
    const Case cases[] = {
        {{0.5, 0}, {0, -1}, {0.5, 1}, ":wt<650,wd=100"}, // at an inner upper limit
        {{1, 0}, {0, -1}, {1, 1}, ":wt=900,wd=100"},     // the upper limit is the axis end
        {{0, 0}, {0, -1}, {1, 1}, ":wt>400,wd=100"},     // at an inner lower limit
        {{0, 0}, {}, {}, ":wt=400,wd=100"},
        {{1, -1}, {}, {}, ":wt=900,wd=50"},
        {{0, 0}, {0}, {}, ":wt>400,wd=100"}, // missing limits count as -1 and 1
    };
    bm::Axes axes = weightAndWidth();
    for (const Case &c : cases)
        EXPECT_EQ(axes.locationRangeName(c.location, c.lower, c.upper, 0), c.name);
}

TEST(AxesLocations, ParseLocationTexts)
{
    bm::Axes axes = weightAndWidth();
    axes.masters.emplace_back("Bold", 1, std::vector<double>{700, 100});
    struct Case {
        const char *text;
        std::vector<double> location;
    };
    const Case cases[] = {
        {"", {400, 100}},
        {":wt=650.5, Width<75;bogus=3 =5 wd", {650.5, 75}},
        {"anything:WD>1e2,wt=0x10", {16, 100}},
        {":wt=+5\twd=abc", {5, 0}},
        {"bold", {700, 100}},
        {"Bold:wt=300", {700, 100}}, // a master's name replaces the values
        {"Light:wt=300", {300, 100}},
    };
    for (const Case &c : cases) {
        std::vector<double> location{1, 2, 3};
        axes.parseLocation(c.text, location);
        EXPECT_EQ(location, c.location) << c.text;
    }
}

TEST(AxesLocations, MastersAndInstances)
{
    bm::Axes axes = weightAndWidth();
    EXPECT_EQ(axes.instanceName("Sample", {1}, "-"), "Sample");
    axes.addMaster({0.5, 0}, 0);
    ASSERT_EQ(axes.masters.size(), 1u);
    EXPECT_EQ(axes.masters[0].name, ":wt=650,wd=100");
    EXPECT_EQ(axes.masters[0].index, 1);
    EXPECT_EQ(axes.masters[0].normalizedLocation, (std::vector<double>{0.5, 0}));

    axes.masters = {bm::Master("Light", 1, {100, 60}), bm::Master("Wide", 2, {900, 200})};
    // 100 * 0.25 + 900 * 0.75 = 700; 60 * 0.25 + 200 * 0.75 = 165.
    EXPECT_EQ(axes.instanceName("Sample", {0.25, 0.75}, "-"), "Sample_700-wt-165-wd");
    EXPECT_EQ(axes.instanceName("", {0.25, 0.75}, " "), "700 wt 165 wd");
    // The second master takes the first weight: 50 + 450 = 500; 30 + 100 = 130.
    EXPECT_EQ(axes.instanceName("S", {0.5}, "_"), "S_500_wt_130_wd");
}

TEST(AxesLocations, ClassesAndMaps)
{
    bm::Axes axes;
    axes.axes = {axisOf("Width", 0, 0, 1), axisOf("WEIGHT", 0, 0, 1)};
    EXPECT_DOUBLE_EQ(axes.weightFromLocation({0.5, 0.75}, -1), 700); // 0.75 * 800 + 100
    EXPECT_DOUBLE_EQ(axes.widthFromLocation({0.5, 0.75}, -1), 5);    // 0.5 * 8 + 1
    EXPECT_DOUBLE_EQ(axes.weightFromLocation({0.5}, -1), -1);
    EXPECT_EQ(axes.axisIndexByNameOrShortName("wt"), 1);
    EXPECT_EQ(axes.axisIndexByName("wt"), -1);

    std::vector<double> out;
    EXPECT_FALSE(axes.mapLocation(out, {0.5}));
    EXPECT_TRUE(axes.mapLocation(out, {0.5, 0.25, 9}));
    EXPECT_EQ(out, (std::vector<double>{0.5, 0.25}));
    axes.clear();
    EXPECT_FALSE(axes.mapLocation(out, {0.5}));
    EXPECT_DOUBLE_EQ(axes.widthFromLocation({0.5}, 3), 3);
}

// Location texts are read the same in a locale with a decimal comma.
using AxesInGermanLocale = bmtest::GermanLocaleTest;

TEST_F(AxesInGermanLocale, LocationTextsKeepThePoint)
{
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    bm::Axes axes = weightAndWidth();
    std::vector<double> location;
    axes.parseLocation(":wt=650.5,wd=87.25", location);
    EXPECT_EQ(location, (std::vector<double>{650.5, 87.25}));
    // 400 + 500 * 0.501 = 650.5
    EXPECT_EQ(axes.locationName({0.501, 0}, 2), ":wt=650.5,wd=100");
}

} // namespace
