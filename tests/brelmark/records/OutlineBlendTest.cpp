#include "brelmark/records/OutlineBlend.h"

#include "brelmark/records/Shape.h"

#include "tests/brelmark/geometry/blending/BlendFixtures.h"
#include "tests/brelmark/geometry/ContourTestNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using bm::Contour;
using bm::ContourMatch;
using bm::Point;
using bm::Shape;
using bmtest::circleContour;
using bmtest::makeContour;
using bmtest::nodeTexts;

namespace {

Shape shapeOf(std::initializer_list<Contour> contours)
{
    Shape s;
    for (const Contour &c : contours)
        s.addContour(c);
    return s;
}

// An "O": outer bowl counter-clockwise, counter clockwise-turned.
Shape letterO(double outer, double inner, int arcs)
{
    return shapeOf({circleContour(0, 0, outer, arcs), circleContour(0, 0, inner, arcs, true)});
}

std::vector<std::vector<std::string>> shapeTexts(const Shape &shape)
{
    std::vector<std::vector<std::string>> texts;
    for (const Contour &c : shape.contours)
        texts.push_back(nodeTexts(c));
    return texts;
}

void expectRadiiNear(const Contour &contour, double radius, double tolerance)
{
    for (double r : bmtest::outlineRadii(contour, 0, 0))
        EXPECT_NEAR(r, radius, tolerance);
}

} // namespace

TEST(OutlineBlend, TwoMastersOfAnOBlendToTheAverage)
{
    // Radii 300/200 drawn with 4 arcs and 500/300 drawn with 8: halfway is 400/250.
    const Shape light = letterO(300, 200, 4);
    Shape bold = letterO(500, 300, 8);
    Shape out;
    ASSERT_TRUE(bm::blendGlyphOutlines(out, light, bold, 0.5, 0.5));
    ASSERT_EQ(out.contours.size(), 2u);
    ASSERT_EQ(bold.contours.size(), 2u);
    expectRadiiNear(out.contours.front(), 400, 4);
    expectRadiiNear(out.contours.back(), 250, 4);
    EXPECT_GT(out.contours.front().area(), 0);
    EXPECT_LT(out.contours.back().area(), 0);
    // bold now holds the light outline cut into the same pieces as the blend.
    for (std::size_t i = 0; i < 2; ++i) {
        const Contour &recut = *std::next(bold.contours.begin(), long(i));
        const Contour &blended = *std::next(out.contours.begin(), long(i));
        EXPECT_EQ(recut.nodes.size(), blended.nodes.size());
        EXPECT_EQ(recut.compatibility(blended, false), 2);
        expectRadiiNear(recut, i == 0 ? 300 : 200, 1);
    }
}

TEST(OutlineBlend, EndFactorsFollowEitherMaster)
{
    const Contour a = circleContour(0, 0, 100, 4);
    struct Case {
        double t;
        double radius;
    };
    for (const Case &c : {Case{0, 100}, Case{1, 160}}) {
        Contour copyA = a;
        Contour b = circleContour(0, 0, 160, 6);
        Contour out;
        ASSERT_TRUE(bm::blendContourPair(out, copyA, b, c.t, c.t));
        expectRadiiNear(out, c.radius, 2);
    }
}

TEST(OutlineBlend, IdenticalPairRebuildsTheSameNodes)
{
    Contour a = makeContour({{0, 0, 0}, {1, 200, 0}, {3, 260, 60}, {3, 260, 140}, {1, 200, 200}, {1, 0, 200}});
    Contour b = a;
    Contour out;
    ASSERT_TRUE(bm::blendContourPair(out, a, b, 0.5, 0.5));
    EXPECT_EQ(nodeTexts(out), nodeTexts(b));
}

TEST(OutlineBlend, FailedBlendLeavesBothShapesAsTheyWere)
{
    struct Case {
        const char *name;
        Shape a;
        Shape b;
    };
    std::vector<Point> corners;
    for (int i = 0; i < 600; ++i)
        corners.emplace_back(i, 0);
    for (int i = 600; i > 0; --i)
        corners.emplace_back(i, 1);
    const Contour square = makeContour({{0, 0, 0}, {1, 100, 0}, {1, 100, 100}, {1, 0, 100}});
    const std::vector<Case> cases = {
        {"different closed contour counts", shapeOf({square}), shapeOf({square, circleContour(300, 0, 50, 4)})},
        {"no closed contour", shapeOf({makeContour({{0, 0, 0}, {1, 10, 0}}, true)}),
         shapeOf({makeContour({{0, 0, 0}, {1, 10, 0}}, true)})},
        // The first pair blends; the second has too many samples to match.
        {"one pair cannot be matched", shapeOf({circleContour(0, 0, 50, 4), bmtest::polygonContour(corners)}),
         shapeOf({circleContour(0, 0, 60, 8), bmtest::polygonContour(corners)})},
    };
    for (const Case &c : cases) {
        Shape b = c.b;
        Shape out = shapeOf({square});
        EXPECT_FALSE(bm::blendGlyphOutlines(out, c.a, b, 0.5, 0.5)) << c.name;
        EXPECT_EQ(shapeTexts(b), shapeTexts(c.b)) << c.name;
        EXPECT_EQ(shapeTexts(out), shapeTexts(shapeOf({square}))) << c.name;
    }
}

TEST(OutlineBlend, OpenContoursOfTheSecondShapeStay)
{
    const Shape a = shapeOf({circleContour(0, 0, 100, 4)});
    const Contour stroke = makeContour({{0, 0, 0}, {1, 40, 10}}, true);
    Shape b = shapeOf({stroke, circleContour(0, 0, 120, 5)});
    Shape out;
    ASSERT_TRUE(bm::blendGlyphOutlines(out, a, b, -1, -1));
    EXPECT_TRUE(out.contours.empty()); // a negative factor blends nothing
    ASSERT_EQ(b.contours.size(), 2u);
    expectRadiiNear(b.contours.front(), 100, 1);
    EXPECT_EQ(nodeTexts(b.contours.back()), nodeTexts(stroke));
}

TEST(OutlineBlend, MatchingPairsByPlaceOrientationAndNesting)
{
    const Contour left = circleContour(-500, 0, 100, 4);
    const Contour right = circleContour(500, 0, 100, 4);
    std::vector<Contour> rowA, rowB;

    EXPECT_EQ(bm::matchShapeContours(shapeOf({left, right}), shapeOf({right, left}), rowA, rowB),
              ContourMatch::paired);
    ASSERT_EQ(rowB.size(), 2u);
    EXPECT_EQ(nodeTexts(rowB[0]), nodeTexts(left));

    // A counter turned like its bowl moves up by 5000, so it is not taken for the bowl whose
    // centre it shares.
    const Contour bowlA = circleContour(0, 0, 300, 4);
    const Contour counterA = circleContour(0, 0, 100, 4);
    const Contour bowlB = circleContour(0, 50, 300, 4);
    const Contour counterB = circleContour(0, 0, 120, 4);
    EXPECT_EQ(bm::matchShapeContours(shapeOf({bowlA, counterA}), shapeOf({counterB, bowlB}), rowA, rowB),
              ContourMatch::paired);
    ASSERT_EQ(rowB.size(), 2u);
    EXPECT_EQ(nodeTexts(rowB[0]), nodeTexts(bowlB));

    // Different orientation groups fall back to list order and say so.
    const Contour clockwise = circleContour(500, 0, 100, 4, true);
    EXPECT_EQ(bm::matchShapeContours(shapeOf({left, right}), shapeOf({clockwise, left}), rowA, rowB),
              ContourMatch::listOrder);
    EXPECT_EQ(nodeTexts(rowB[0]), nodeTexts(clockwise));

    EXPECT_EQ(bm::matchShapeContours(Shape(), shapeOf({left}), rowA, rowB), ContourMatch::failed);
}

// Matching works in placed coordinates; the re-cut contours must go back under the shape's own
// matrix, or the placement would be applied twice.
TEST(OutlineBlend, ReCutContoursStayUnderTheirShapesMatrix)
{
    const Shape light = letterO(300, 200, 4);
    Shape bold = letterO(500, 300, 8);
    bold.matrix = bm::Matrix::translation(1000, 0);
    Shape out;
    ASSERT_TRUE(bm::blendGlyphOutlines(out, light, bold, 0.5, 0.5));
    EXPECT_EQ(bold.matrix, bm::Matrix::translation(1000, 0));
    // Bold now holds the light outline re-cut; placed by bold's matrix it lies where light does.
    expectRadiiNear(bold.contours.front().transformedCopy(bold.matrix), 300, 1.0);
    // The blend sits halfway between the placed masters: centre (500, 0), radius 400.
    for (double r : bmtest::outlineRadii(out.contours.front(), 500, 0))
        EXPECT_NEAR(r, 400, 2.0);
}

TEST(ShapePlacement, SingularMatrixIsBakedIntoTheContours)
{
    Shape s = shapeOf({circleContour(0, 0, 10, 4)});
    s.matrix = bm::Matrix(1, 0, 0, 0, 5, 5); // flattens y: no inverse
    bm::ContourList placed{circleContour(0, 0, 10, 4)};
    s.setPlacedContours(placed);
    EXPECT_TRUE(s.matrix.standard());
    EXPECT_EQ(s.contours.size(), 1u);
}
