#include "brelmark/font/Font.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"

#include "tests/brelmark/glyphs/GlyphFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

using bm::Contour;
using bm::Node;
using bm::Point;

namespace {

constexpr double kDegree = M_PI / 180;

// A closed circle of four cubic quarter arcs from its rightmost point, counter-clockwise;
// each handle lies at `tension` of the way to the corner of the circle's square.
Contour circleContour(double cx, double cy, double r, double tension)
{
    const double h = r * tension;
    Contour c;
    c.nodes.emplace_back(bm::bmMOVE, Point(cx + r, cy));
    const Point corners[][3] = {
        {{cx + r, cy + h}, {cx + h, cy + r}, {cx, cy + r}},
        {{cx - h, cy + r}, {cx - r, cy + h}, {cx - r, cy}},
        {{cx - r, cy - h}, {cx - h, cy - r}, {cx, cy - r}},
        {{cx + h, cy - r}, {cx + r, cy - h}, {cx + r, cy}},
    };
    for (const auto &arc : corners) {
        c.nodes.emplace_back(bm::bmCURVE, arc[0]);
        c.nodes.emplace_back(bm::bmCURVE, arc[1]);
        c.nodes.emplace_back(bm::bmLINE, arc[2]);
    }
    c.nodes.pop_back(); // the closing curve ends on the first node
    return c;
}

// The same circle with its first quarter arc split in halves (de Casteljau at t = 1/2).
Contour circleWithSplitArc(double cx, double cy, double r, double tension)
{
    Contour c = circleContour(cx, cy, r, tension);
    auto it = c.nodes.begin();
    const Point p0 = it->point;
    const Point p1 = (++it)->point;
    const Point p2 = (++it)->point;
    const Point p3 = (++it)->point;
    const Point a = (p0 + p1) / 2, b = (p1 + p2) / 2, d = (p2 + p3) / 2;
    const Point e = (a + b) / 2, f = (b + d) / 2, m = (e + f) / 2;
    c.nodes.erase(std::next(c.nodes.begin()), it);
    const Node inserted[] = {{bm::bmCURVE, a}, {bm::bmCURVE, e}, {bm::bmLINE, m}, {bm::bmCURVE, f},
                             {bm::bmCURVE, d}};
    c.nodes.insert(it, std::begin(inserted), std::end(inserted));
    return c;
}

// A stem `width` wide at the baseline, 700 high, leaning by `angle` degrees.
Contour slantedStem(double x, double width, double angle)
{
    const double lean = 700 * std::tan(angle * kDegree);
    Contour c;
    c.nodes.emplace_back(bm::bmMOVE, Point(x, 0));
    c.nodes.emplace_back(bm::bmLINE, Point(x + width, 0));
    c.nodes.emplace_back(bm::bmLINE, Point(x + width + lean, 700));
    c.nodes.emplace_back(bm::bmLINE, Point(x + lean, 700));
    return c;
}

class FontMeasurements : public ::testing::Test {
protected:
    // A glyph whose "Body" layer holds one shape of the given contours.
    bm::Glyph &add(const std::string &name, std::initializer_list<Contour> contours,
                   const bm::Matrix &shapeMatrix = bm::Matrix())
    {
        auto *glyph = new bm::Glyph(name);
        bm::Shape shape;
        for (const Contour &c : contours)
            shape.addContour(c);
        shape.matrix = shapeMatrix;
        glyph->bmDataCreate()->bodyLayerStrict().shapes.push_back(shape);
        font.addGlyph(glyph);
        return *glyph;
    }

    bm::Font font;
};

} // namespace

TEST_F(FontMeasurements, QuarterArcsGiveTheirTension)
{
    add("O", {circleContour(300, 350, 250, 0.55)});
    EXPECT_NEAR(font.measureCurveTension(""), 0.55, 1e-12);
}

TEST_F(FontMeasurements, LowercaseStandsInAndNamedLayersAreMeasured)
{
    bm::Glyph &o = add("o", {circleContour(250, 250, 200, 0.5)});
    bm::Layer bold("Bold");
    bold.shapes.push_back(bmtest::boxShape(0, 0, 1, 1));
    bold.shapes.front().contours.front() = circleContour(250, 250, 220, 0.6);
    o.bmData()->layers.push_back(bold);
    EXPECT_NEAR(font.measureCurveTension(""), 0.5, 1e-12);
    EXPECT_NEAR(font.measureCurveTension("Bold"), 0.6, 1e-12);
    EXPECT_EQ(font.measureCurveTension("Missing"), 0.6);
}

TEST_F(FontMeasurements, ArcOfTwoSegmentsIsFittedAsOne)
{
    // The halves are exact pieces of a 0.45 arc: the fit with axis-aligned ends recovers it.
    add("O", {circleWithSplitArc(300, 350, 250, 0.45)});
    EXPECT_NEAR(font.measureCurveTension(""), 0.45, 2e-3);
}

TEST_F(FontMeasurements, TensionFallsBackWhenItCannotMeasure)
{
    EXPECT_EQ(font.measureCurveTension(""), 0.6) << "no round letter";
    // The first contour lies inside the box the second one sets: no node of it touches an edge.
    add("O", {bmtest::boxContour(200, 200, 50, 50), circleContour(300, 350, 250, 0.3)});
    EXPECT_EQ(font.measureCurveTension(""), 0.6);
}

TEST_F(FontMeasurements, ItalicAngleFollowsTheStemsLean)
{
    EXPECT_EQ(font.measureItalicAngle(), 0) << "no reference glyph";
    add("I", {slantedStem(100, 80, 12)});
    EXPECT_NEAR(font.measureItalicAngle(), 12, 1e-9);
    // A bracket goes before "I".
    add("bracketleft", {slantedStem(100, 60, 0), bmtest::boxContour(100, 640, 200, 60)});
    EXPECT_NEAR(font.measureItalicAngle(), 0, 1e-9);
}

TEST_F(FontMeasurements, VerticalStemIsMeasuredAcrossTheSlant)
{
    EXPECT_EQ(font.measureVerticalStem(0), 0);
    add("I", {slantedStem(100, 80, 12)});
    // 80 units wide along the horizontal; across a 12 degree slant that is 80 * cos 12.
    EXPECT_NEAR(font.measureVerticalStem(12), 80 * std::cos(12 * kDegree), 1e-9);
    EXPECT_NEAR(font.measureVerticalStem(font.measureItalicAngle()), 80 * std::cos(12 * kDegree), 1e-9);
}

TEST_F(FontMeasurements, UprightStemUnderAShapeMatrix)
{
    // Scaled 2 in x: the 80-unit stem is drawn 160 wide; the closing edge is its left side.
    add("I", {slantedStem(100, 80, 0)}, bm::Matrix::scaling(2, 1));
    EXPECT_NEAR(font.measureVerticalStem(0), 160, 1e-9);
}

TEST_F(FontMeasurements, HorizontalStemIsTheBarOfH)
{
    EXPECT_EQ(font.measureHorizontalStem(), 0);
    // Stems 50..130 and 470..550, a bar from y 320 to 380: the middle of the width meets the bar.
    add("H", {bmtest::boxContour(50, 0, 80, 700), bmtest::boxContour(470, 0, 80, 700),
              bmtest::boxContour(130, 320, 340, 60)},
        bm::Matrix::scaling(1, 1.5));
    EXPECT_NEAR(font.measureHorizontalStem(), 90, 1e-9); // 60 drawn 1.5 times as high
}
