#include "brelmark/outlines/pens/ContourBuilder.h"

#include "brelmark/geometry/fitting/ConvertoToCurvesFilter.h"
#include "brelmark/geometry/fitting/CurveSplitFilters.h"

#include "tests/brelmark/geometry/ContourTestNodes.h"

#include <gtest/gtest.h>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bmtest::makeContour;
using bmtest::nodeTexts;

TEST(ContourBuilder, KeepsTheLastContourAsItEnds)
{
    bm::ContourBuilder builder;
    makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}}).transferTo(builder);
    // A line of 0.05 is dropped; the closing curve's repeated start is still there.
    makeContour({{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100.05, 0}, {bmCURVE, 60, 60}, {bmCURVE, 40, 60}})
        .transferTo(builder);
    EXPECT_EQ(nodeTexts(builder.result),
              (std::vector<std::string>{"0 0 0", "1 100 0", "3 60 60", "3 40 60", "1 0 0"}));
    EXPECT_FALSE(builder.result.open);
}

TEST(ContourBuilder, EndsTheCurveFilterChain)
{
    // A quadratic circle through the chain arrives as cubics that meet at its extremes and
    // have no inner extremes or inflections.
    const bm::Contour circle = makeContour({{bmOFFCURVE, 100, 0},
                                            {bmOFFCURVE, 100, 100},
                                            {bmOFFCURVE, 0, 100},
                                            {bmOFFCURVE, 0, 0}});
    bm::ContourBuilder builder;
    bm::NoIflectionsFilter noInflections(builder);
    bm::NoExtremaFilter noExtrema(noInflections);
    bm::ConvertoToCurvesFilter toCurves(noExtrema, 5.0);
    circle.transferTo(toCurves);
    const bm::Contour &result = builder.result;
    ASSERT_FALSE(result.nodes.empty());
    std::vector<bm::Point> points;
    for (const bm::Node &n : result.nodes)
        points.push_back(n.point);
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        ASSERT_EQ(std::next(result.nodes.begin(), long(i + 1))->kind, bmCURVE) << i;
        const bm::Curve curve(points[i], points[i + 1], points[i + 2], points[i + 3]);
        EXPECT_FALSE(curve.hasExtrema(true, true)) << i;
        EXPECT_FALSE(curve.hasInflection()) << i;
    }
}
