#include "brelmark/formats/svg/SvgAttributeValues.h"
#include "brelmark/formats/svg/SvgPathData.h"
#include "brelmark/formats/svg/SvgPathReader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string reread(const char *d)
{
    bm::ContourList contours;
    svg::readPathData(d, contours);
    return svg::pathData(contours);
}

TEST(SvgPathReader, CommandsBecomeContours)
{
    struct Case {
        const char *d;
        const char *contours; // as the path writer prints them
    };
    const Case cases[] = {
        {"M0 0 L10 0 L10 10 Z", "M 0 0 L 10 0 L 10 10 Z"},
        {"M0 0 10 0 10 10z", "M 0 0 L 10 0 L 10 10 Z"}, // pairs after a move draw lines
        // (10,10) -> h5 (15,10) -> v5 (15,15) -> H10 (10,15)
        {"m10 10 h5 v5 H10 z", "M 10 10 L 15 10 L 15 15 L 10 15 Z"},
        // S mirrors the last handle (3,4) about (5,6): (7,8).
        {"M0 0 C1 2 3 4 5 6 S9 10 11 12", "M 0 0 C 1 2 3 4 5 6 C 7 8 9 10 11 12"},
        // T mirrors the control (5,10) about (10,0): (15,-10).
        {"M0 0 Q5 10 10 0 T20 0", "M 0 0 Q 5 10 10 0 Q 15 -10 20 0"},
        // The closing node that repeats the start is dropped.
        {"M0 0L10 0L0 0Z", "M 0 0 L 10 0 Z"},
        {"M0,0L1e1-5 .5.5", "M 0 0 L 10 -5 L 0.5 0.5"},
        {"M0 0 L+10 0", "M 0 0 L 10 0"},
        // Drawing stops at the first error.
        {"M0 0 L10 0 L10 x L 5 5", "M 0 0 L 10 0"},
        {"M0 0L1 0L1 1ZM5 5L6 5L6 6Z", "M 0 0 L 1 0 L 1 1 Z M 5 5 L 6 5 L 6 6 Z"},
        // After Z the pen is back at the start, where the next sub-path begins.
        {"M1 1L2 1L2 2ZL5 5", "M 1 1 L 2 1 L 2 2 Z M 1 1 L 5 5"},
        {"10 10 L 20 20", ""},
        {"M5 5", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(reread(c.d), c.contours) << c.d;
}

TEST(SvgPathReader, ArcsBecomeQuarterCurves)
{
    bm::ContourList contours;
    // A half circle of radius 10 about (10, 0), swept through (10, -10).
    svg::readPathData("M0 0 A10 10 0 0 1 20 0", contours);
    ASSERT_EQ(contours.size(), 1u);
    const std::vector<bm::Node> nodes(contours.front().nodes.begin(), contours.front().nodes.end());
    ASSERT_EQ(nodes.size(), 7u);
    // A quarter circle's handles are 4/3 tan(pi/8) r = 5.5228 long.
    const double k = 4.0 / 3.0 * std::tan(3.14159265358979323846 / 8) * 10;
    const bm::Point expected[] = {{0, 0}, {0, -k}, {10 - k, -10}, {10, -10}, {10 + k, -10}, {20, -k}, {20, 0}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(nodes[i].point.x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(nodes[i].point.y, expected[i].y, 1e-9) << i;
    }
    EXPECT_TRUE(contours.front().open);
    // Radii too small for the end point grow to fit; a zero radius draws a line.
    EXPECT_EQ(reread("M0 0 A1 1 0 0 1 20 0").substr(0, 6), "M 0 0 ");
    EXPECT_EQ(reread("M0 0 A0 5 0 0 1 20 0"), "M 0 0 L 20 0");
    EXPECT_EQ(reread("M0 0 A5 5 0 1 1 0 0"), ""); // no arc to the pen's own place
}

TEST(SvgAttributeValues, TransformsApplyFromTheLastItem)
{
    // translate(10,0) scale(2): (1, 1) -> scaled (2, 2) -> moved (12, 2).
    EXPECT_EQ(svg::readTransform("translate(10,0) scale(2)").map({1, 1}), bm::Point(12, 2));
    EXPECT_EQ(svg::readTransform("matrix(1 2 3 4 5 6)"), bm::Matrix(1, 2, 3, 4, 5, 6));
    // A quarter turn about (10, 0) takes (20, 0) to (10, 10).
    const bm::Point turned = svg::readTransform("rotate(90 10 0)").map({20, 0});
    EXPECT_NEAR(turned.x, 10, 1e-12);
    EXPECT_NEAR(turned.y, 10, 1e-12);
    // Items after an error are left out.
    EXPECT_EQ(svg::readTransform("scale(2) bogus(1) translate(5)"), bm::Matrix::scaling(2, 2));
}

TEST(SvgAttributeValues, Colours)
{
    struct Case {
        const char *text;
        bool ok;
        bm::Color color;
    };
    const Case cases[] = {
        {"#f00", true, {1, 0, 0, 1}},
        {"#00FF80", true, {0, 1, 128 / 255.0, 1}},
        {" rgb(0, 51, 100%) ", true, {0, 0.2, 1, 1}},
        {"navy", true, {0, 0, 128 / 255.0, 1}},
        {"#12", false, {}},
        {"rgb(1,2)", false, {}},
        {"chartreuse-ish", false, {}},
    };
    for (const Case &c : cases) {
        bm::Color color;
        EXPECT_EQ(svg::readColor(c.text, color), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(color.r, c.color.r) << c.text;
        EXPECT_DOUBLE_EQ(color.g, c.color.g) << c.text;
        EXPECT_DOUBLE_EQ(color.b, c.color.b) << c.text;
        EXPECT_DOUBLE_EQ(color.a, c.color.a) << c.text;
    }
}

} // namespace
