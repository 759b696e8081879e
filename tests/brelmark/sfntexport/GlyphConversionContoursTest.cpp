#include "GlyphConversionFixtures.h"

#include "brelmark/geometry/curves/Curve.h"

#include <cmath>

namespace bmtest {
namespace {

using ContourConversion = ConversionTest;

TEST_F(ContourConversion, SquareKeepsItsPointsMetricsAndBox)
{
    bm::Glyph &g = addGlyph("square", {shapeOf({contourOf({mv(10, 0), ln(110, 0, "corner"), ln(110, 100), ln(10, 100)})})});
    const bm::TrueTypeData &r = convert(g);
    EXPECT_EQ(pointsText(r), "10,0 110,0 110,100 10,100 |");
    EXPECT_EQ(r.state, bm::sValid);
    EXPECT_EQ(r.advanceWidth, 500);
    EXPECT_EQ(r.leftSideBearing, 10);
    EXPECT_EQ(r.xMin, 10);
    EXPECT_EQ(r.yMin, 0);
    EXPECT_EQ(r.xMax, 110);
    EXPECT_EQ(r.yMax, 100);
    EXPECT_EQ(r.pointsMap.at("corner"), 1);
}

TEST_F(ContourConversion, HalvesRoundAwayFromZero)
{
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(-2.5, -2.5), ln(2.5, -2.5), ln(2.5, 2.5), ln(-2.5, 2.49)})})});
    EXPECT_EQ(pointsText(convert(g)), "-3,-3 3,-3 3,3 -3,2 |");
}

// Four cubic quarter arcs of radius 500 around the origin, starting at (500, 0).
bm::Contour cubicCircle()
{
    const double k = 500 * 0.5523;
    return contourOf({mv(500, 0), cv(500, k), cv(k, 500), ln(0, 500), cv(-k, 500), cv(-500, k), ln(-500, 0),
                      cv(-500, -k), cv(-k, -500), ln(0, -500), cv(k, -500), cv(500, -k)});
}

std::vector<bm::Curve> circleQuarters()
{
    const double k = 500 * 0.5523;
    return {bm::Curve({500, 0}, {500, k}, {k, 500}, {0, 500}), bm::Curve({0, 500}, {-k, 500}, {-500, k}, {-500, 0}),
            bm::Curve({-500, 0}, {-500, -k}, {-k, -500}, {0, -500}),
            bm::Curve({0, -500}, {k, -500}, {500, -k}, {500, 0})};
}

double distanceToCircleCubics(const bm::Point &p)
{
    double best = 1e9;
    for (const bm::Curve &c : circleQuarters())
        for (int i = 0; i <= 2000; ++i)
            best = std::min(best, std::sqrt(bm::squaredDistance(c.pointAt(i / 2000.0), p)));
    return best;
}

// Every quadratic piece (between on-curve or implied points) sampled against the cubics.
double largestQuadraticDeviation(const bm::TrueTypeData &r)
{
    const std::size_t n = r.points.size();
    const auto at = [&](std::size_t i) { return bm::Point(r.points[i % n].x, r.points[i % n].y); };
    double worst = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (r.points[i].onCurve())
            continue;
        const bm::Point q = at(i);
        const bm::Point s = r.points[(i + n - 1) % n].onCurve() ? at(i + n - 1) : (at(i + n - 1) + q) / 2;
        const bm::Point e = r.points[(i + 1) % n].onCurve() ? at(i + 1) : (at(i + 1) + q) / 2;
        for (int k = 0; k <= 20; ++k) {
            const double t = k / 20.0;
            const bm::Point p = s * ((1 - t) * (1 - t)) + q * (2 * t * (1 - t)) + e * (t * t);
            worst = std::max(worst, distanceToCircleCubics(p));
        }
    }
    return worst;
}

TEST_F(ContourConversion, CubicCircleBecomesQuadraticsWithinTolerance)
{
    options.writerOptions.conversionTolerance = 1.0;
    bm::Glyph &g = addGlyph("o", {shapeOf({cubicCircle()})});
    const bm::TrueTypeData &r = convert(g);
    ASSERT_EQ(r.endpoint.size(), 1u);
    EXPECT_EQ(r.endpoint[0] + 1u, r.points.size());
    EXPECT_GT(r.points.size(), 8u);
    // The closing arc ends on the start point, which is written once.
    EXPECT_EQ(pointsText(r).substr(0, 6), "500,0 ");
    EXPECT_TRUE(r.points.back().x != 500 || r.points.back().y != 0);
    // The tolerance bounds squared distances (1 unit here); rounding the points to whole
    // units moves a piece by at most half a unit diagonally (0.71).
    EXPECT_LE(largestQuadraticDeviation(r), 1.0 + 0.71);
    EXPECT_EQ(r.xMin, -500);
    EXPECT_EQ(r.yMax, 500);
}

TEST_F(ContourConversion, ToleranceZeroActsAsOneTenth)
{
    options.writerOptions.conversionTolerance = 0;
    const std::string zero = pointsText(convert(addGlyph("a", {shapeOf({cubicCircle()})})));
    options.writerOptions.conversionTolerance = 0.1;
    EXPECT_EQ(pointsText(convert(addGlyph("b", {shapeOf({cubicCircle()})}))), zero);
}

TEST_F(ContourConversion, ContourStartingOffCurveKeepsItsOrder)
{
    bm::Glyph &g = addGlyph(
        "g", {shapeOf({contourOf({qd(0, 0, "start"), ln(100, 0), qd(200, 0), ln(200, 100), ln(0, 100)})})});
    const bm::TrueTypeData &r = convert(g);
    EXPECT_EQ(pointsText(r), "(0,0) 100,0 (200,0) 200,100 0,100 |");
    EXPECT_EQ(r.pointsMap.at("start"), 0);
}

TEST_F(ContourConversion, ContourStartingOnCubicHandleStartsAtItsFirstOnCurveNode)
{
    // The cubic from (100, 0) back to (0, 0) is flat: it becomes a line.
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({cv(70, 0), cv(30, 0), ln(0, 0), ln(0, 100), ln(100, 100),
                                                      ln(100, 0)})})});
    EXPECT_EQ(pointsText(convert(g)), "0,0 0,100 100,100 100,0 |");
}

struct OpenContourCase {
    std::uint32_t mode;
    const char *points;
};

TEST_F(ContourConversion, OpenContourModes)
{
    const OpenContourCase cases[] = {
        {0, ""},
        {1, "0,0 100,0 100,100 200,100 |"},
        {2, "0,0 100,0 100,100 200,100 100,100 100,0 |"}, // A B C D C B
    };
    for (const OpenContourCase &c : cases) {
        SCOPED_TRACE(c.mode);
        options.writerOptions.OpenContours = c.mode;
        bm::Glyph &g = addGlyph("open" + std::to_string(c.mode),
                                {shapeOf({contourOf({mv(0, 0), ln(100, 0), ln(100, 100), ln(200, 100)}, true)})});
        const bm::TrueTypeData &r = convert(g);
        EXPECT_EQ(pointsText(r), c.points);
        EXPECT_EQ(r.state, c.mode == 0 ? bm::sEmpty : bm::sValid);
    }
}

TEST_F(ContourConversion, EmptyOutlineHasZeroBox)
{
    options.writerOptions.OpenContours = 0;
    const bm::TrueTypeData &r = convert(addGlyph("space", {}, 250));
    EXPECT_EQ(r.state, bm::sEmpty);
    EXPECT_EQ(r.advanceWidth, 250);
    EXPECT_EQ(r.leftSideBearing, 0);
    EXPECT_EQ(r.xMin, 0);
    EXPECT_EQ(r.yMin, 0);
    EXPECT_EQ(r.xMax, 0);
    EXPECT_EQ(r.yMax, 0);
}

struct ClosingCase {
    const char *name;
    bm::Contour contour;
    const char *points;
};

TEST_F(ContourConversion, ClosingPoints)
{
    const ClosingCase cases[] = {
        // An explicit closing node on the first point is kept.
        {"explicit", contourOf({mv(0, 0), ln(100, 0), ln(100, 100), ln(0, 0)}), "0,0 100,0 100,100 0,0 |"},
        {"explicit after rounding", contourOf({mv(0, 0), ln(100, 0), ln(100, 100), ln(0.3, -0.2)}),
         "0,0 100,0 100,100 0,0 |"},
        // A straight closing cubic becomes the closing line: nothing more is written.
        {"closing straight cubic", contourOf({mv(0, 0), ln(100, 0), ln(100, 100), cv(50, 50), cv(25, 25)}),
         "0,0 100,0 100,100 |"},
        // Repeated nodes inside the contour stay: only the closing repeat goes.
        {"inner repeat", contourOf({mv(0, 0), ln(100, 0), ln(100, 0), ln(100, 100)}), "0,0 100,0 100,0 100,100 |"},
    };
    for (const ClosingCase &c : cases) {
        SCOPED_TRACE(c.name);
        bm::Glyph &g = addGlyph(c.name, {shapeOf({c.contour})});
        EXPECT_EQ(pointsText(convert(g)), c.points);
    }
}

TEST_F(ContourConversion, ClosingCurveDoesNotRepeatTheStart)
{
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(0, 0), ln(100, 0), ln(100, 100), cv(0, 150), cv(-50, 50)})})});
    const bm::TrueTypeData &r = convert(g);
    ASSERT_EQ(r.endpoint.size(), 1u);
    const bm::TrueTypePoint &last = r.points.back();
    EXPECT_FALSE(last.onCurve() && last.x == 0 && last.y == 0) << pointsText(r);
    EXPECT_EQ(pointsText(r).substr(0, 18), "0,0 100,0 100,100 ");
}

TEST_F(ContourConversion, ContourLeftWithOnePointGoesWithItsPoints)
{
    // The closing cubic of the first contour is straight and ends on its only point, so the
    // contour writes one point; it must not fall into the square that follows.
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(-50, -50, "lost"), cv(-40, -50), cv(-30, -50)}),
                                           contourOf({mv(0, 0), ln(100, 0, "kept"), ln(100, 100), ln(0, 100)})})});
    const bm::TrueTypeData &r = convert(g);
    EXPECT_EQ(pointsText(r), "0,0 100,0 100,100 0,100 |");
    EXPECT_EQ(r.pointsMap.count("lost"), 0u);
    EXPECT_EQ(r.pointsMap.at("kept"), 1);
    EXPECT_EQ(r.xMin, 0);
    EXPECT_EQ(r.yMin, 0);
}

TEST_F(ContourConversion, LoneCubicHandleBecomesQuadraticControlPoint)
{
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(0, 0), cv(50, 50), ln(100, 0), ln(50, -50)})})});
    EXPECT_EQ(pointsText(convert(g)), "0,0 (50,50) 100,0 50,-50 |");
}

TEST_F(ContourConversion, NameOfNodeEndingCubicMapsToTheCubicsEnd)
{
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(0, 0), cv(0, 55), cv(45, 100), ln(100, 100, "top"),
                                                      ln(100, 0)})})});
    const bm::TrueTypeData &r = convert(g);
    const std::int32_t top = r.pointsMap.at("top");
    EXPECT_EQ(r.points[top].x, 100);
    EXPECT_EQ(r.points[top].y, 100);
    EXPECT_TRUE(r.points[top].onCurve());
}

TEST_F(ContourConversion, CubicHandlesStayWithPostScriptCurves)
{
    options.writerOptions.OutlineConversion = 2;
    bm::Glyph &g = addGlyph("g", {shapeOf({contourOf({mv(0, 0), cv(0, 55), cv(45, 100), ln(100, 100), ln(100, 0)})})});
    EXPECT_EQ(pointsText(convert(g)), "0,0 (0,55) (45,100) 100,100 100,0 |");
}

struct DirectionCase {
    const char *name;
    std::uint8_t correct;
    bm::Matrix secondMatrix;
    bool secondClockwise;
    bool firstPositive;  // written direction of the first shape
    bool secondPositive; // and of the second
};

bm::Contour boxOf(double x, double y, bool clockwise)
{
    return clockwise ? contourOf({mv(x, y), ln(x, y + 50), ln(x + 50, y + 50), ln(x + 50, y)})
                     : contourOf({mv(x, y), ln(x + 50, y), ln(x + 50, y + 50), ln(x, y + 50)});
}

TEST_F(ContourConversion, Direction)
{
    const bm::Matrix swapAxes(0, 1, 1, 0, 0, 0); // a mirror with m11 * m22 == 0
    const DirectionCase cases[] = {
        {"kept: all follow the first", 0, bm::Matrix(), true, true, true},
        {"corrected: first negative", 1, bm::Matrix(), false, false, false},
        {"corrected: second keeps its relative direction", 1, bm::Matrix(), true, false, true},
        {"mirrored second is turned by its placement", 0, swapAxes, false, true, true},
        {"corrected with mirrored second: opposite to the first, as drawn", 1, swapAxes, false, false, true},
    };
    for (const DirectionCase &c : cases) {
        SCOPED_TRACE(c.name);
        options.writerOptions.CorrectDirection = c.correct;
        bm::Shape second = shapeOf({boxOf(200, 0, c.secondClockwise)});
        second.matrix = c.secondMatrix;
        bm::Glyph &g = addGlyph(c.name, {shapeOf({boxOf(0, 0, false)}), second});
        const bm::TrueTypeData &r = convert(g);
        ASSERT_EQ(r.endpoint.size(), 2u);
        EXPECT_EQ(contourPolygonArea(r, 0) > 0, c.firstPositive);
        EXPECT_EQ(contourPolygonArea(r, 1) > 0, c.secondPositive);
    }
}

TEST_F(ContourConversion, LayerAndShapeMatricesPlaceThePoints)
{
    bm::Shape s = shapeOf({boxOf(0, 0, false)});
    s.matrix = bm::Matrix(2, 0, 0, 2, 0, 0);
    bm::Glyph &g = addGlyph("g", {s});
    g.activeLayer()->matrix = bm::Matrix::translation(10, 20);
    // Shape first, then layer: (50, 50) * 2 + (10, 20).
    EXPECT_EQ(pointsText(convert(g)), "10,20 110,20 110,120 10,120 |");
}

TEST_F(ContourConversion, PictureOnlyShapes)
{
    bm::Shape picture;
    picture.picture.create(40, 40, 8);
    for (std::uint32_t y = 10; y < 30; ++y)
        for (std::uint32_t x = 10; x < 30; ++x)
            picture.picture.data[y * picture.picture.bytesPerRow + x] = 255;
    // Without tracing the picture's extent markers are single points: nothing is written.
    const bm::TrueTypeData &untraced = convert(addGlyph("untraced", {picture}));
    EXPECT_EQ(untraced.state, bm::sEmpty);
    EXPECT_TRUE(untraced.points.empty());
    options.writerOptions.tracePictures = 1;
    const bm::TrueTypeData &traced = convert(addGlyph("traced", {picture}));
    EXPECT_EQ(traced.state, bm::sValid);
    EXPECT_FALSE(traced.endpoint.empty());
    EXPECT_NEAR(traced.xMin, 10, 1);
    EXPECT_NEAR(traced.xMax, 30, 1);
    options.writerOptions.SBIX = true; // the sbix table carries the picture: no tracing
    EXPECT_TRUE(convert(addGlyph("sbix", {picture})).points.empty());
}

} // namespace
} // namespace bmtest
