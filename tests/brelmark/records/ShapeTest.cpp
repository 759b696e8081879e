#include "brelmark/records/Shape.h"

#include "RecordingTransfer.h"
#include "ShapeFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using bm::Matrix;
using bm::Point;
using bm::Shape;
using bmtest::expectRect;
using bmtest::openLine;
using bmtest::squareContour;

namespace {

int dummyLinkTarget;

// A shape in which every member differs from its default.
Shape populatedShape()
{
    Shape s;
    s.name = "stroke";
    s.pen = bm::Brush(bm::bkSolid, bm::Color(1, 0, 0, 1));
    s.body = bm::Brush(bm::bkGradient, bm::Color(0, 1, 0, 1));
    s.addContour(squareContour(0, 0, 10));
    s.width = 4;
    s.calligraphic = true;
    s.angle = 30;
    s.join_type = bm::jtRound;
    s.cap_type = bm::ctFlat;
    s.picture.create(2, 2, 8);
    s.svgData = {'<', 's', '>'};
    s.svgBounds = bm::Rect(0, 0, 5, 5);
    s.link = &dummyLinkTarget;
    s.matrix = Matrix::translation(3, 4);
    s.opacity = 0.5;
    s.ownerData = &dummyLinkTarget;
    s.editorFlag = true;
    s.nonSpacing = true;
    s.slot = 7;
    s.guides.resize(2);
    return s;
}

} // namespace

TEST(Shape, Defaults)
{
    const Shape s;
    EXPECT_EQ(s.pen.kind, bm::bkEmpty);
    EXPECT_EQ(s.pen.size, Point(1, 0));
    EXPECT_EQ(s.pen.solid.a, 0);
    EXPECT_EQ(s.body.kind, bm::bkSolid);
    EXPECT_EQ(s.body.size, Point(1, 0));
    EXPECT_EQ(s.body.solid.r, 0);
    EXPECT_EQ(s.body.solid.a, 1);
    EXPECT_EQ(s.opacity, 1.0);
    EXPECT_EQ(s.width, 0);
    EXPECT_EQ(s.join_type, 2);
    EXPECT_EQ(s.cap_type, 2);
    EXPECT_EQ(s.slot, -1);
    EXPECT_TRUE(s.matrix.standard());
    EXPECT_TRUE(s.svgBounds.empty);
    EXPECT_TRUE(s.picture.isEmpty());
    EXPECT_FALSE(s.hasContours());
    EXPECT_FALSE(s.hasBody());
}

TEST(Shape, ResetAppearanceKeepsGeometryPlacementAndGuides)
{
    Shape s = populatedShape();
    s.resetAppearance();
    // Reset.
    EXPECT_EQ(s.pen.kind, bm::bkEmpty);
    EXPECT_EQ(s.body.kind, bm::bkSolid);
    EXPECT_EQ(s.body.solid.g, 0);
    EXPECT_EQ(s.opacity, 1.0);
    EXPECT_EQ(s.width, 0);
    EXPECT_FALSE(s.calligraphic);
    EXPECT_EQ(s.angle, 0);
    EXPECT_EQ(s.ownerData, nullptr);
    EXPECT_FALSE(s.editorFlag);
    EXPECT_EQ(s.join_type, bm::jtMiter);
    EXPECT_EQ(s.cap_type, bm::ctRound);
    // Kept.
    EXPECT_EQ(s.name, "stroke");
    EXPECT_EQ(s.contours.size(), 1u);
    EXPECT_FALSE(s.picture.isEmpty());
    EXPECT_EQ(s.svgData.size(), 3u);
    EXPECT_EQ(s.link, &dummyLinkTarget);
    EXPECT_EQ(s.matrix, Matrix::translation(3, 4));
    EXPECT_TRUE(s.nonSpacing);
    EXPECT_EQ(s.slot, 7);
    EXPECT_EQ(s.guides.size(), 2u);
}

TEST(Shape, AssignStyleCopiesAppearanceAndPlacementOnly)
{
    const Shape source = populatedShape();
    Shape s;
    s.addContour(squareContour(0, 0, 1));
    s.addContour(squareContour(5, 5, 1));
    s.assignStyle(source);
    EXPECT_EQ(s.name, "stroke");
    EXPECT_EQ(s.pen.kind, bm::bkSolid);
    EXPECT_EQ(s.body.kind, bm::bkGradient);
    EXPECT_EQ(s.width, 4);
    EXPECT_TRUE(s.calligraphic);
    EXPECT_EQ(s.angle, 30);
    EXPECT_EQ(s.join_type, bm::jtRound);
    EXPECT_EQ(s.cap_type, bm::ctFlat);
    EXPECT_EQ(s.picture.size, 4u);
    EXPECT_NE(s.picture.data, source.picture.data);
    EXPECT_TRUE(s.nonSpacing);
    EXPECT_EQ(s.matrix, Matrix::translation(3, 4));
    EXPECT_EQ(s.opacity, 0.5);
    // Not style.
    EXPECT_EQ(s.contours.size(), 2u);
    EXPECT_TRUE(s.svgData.empty());
    EXPECT_EQ(s.link, nullptr);
    EXPECT_EQ(s.ownerData, nullptr);
    EXPECT_FALSE(s.editorFlag);
    EXPECT_EQ(s.slot, -1);
    EXPECT_TRUE(s.guides.empty());
}

TEST(Shape, BodyAndPictureTests)
{
    const struct {
        const char *what;
        std::function<void(Shape &)> setUp;
        bool body, picture, pictureOrSvg;
    } cases[] = {
        {"nothing", [](Shape &) {}, false, false, false},
        {"contour", [](Shape &s) { s.addContour(squareContour(0, 0, 1)); }, true, false, false},
        {"picture", [](Shape &s) { s.picture.create(1, 1, 8); }, true, true, true},
        {"svg", [](Shape &s) { s.svgData = {'x'}; }, true, false, true},
        {"link", [](Shape &s) { s.link = &dummyLinkTarget; }, true, false, false},
    };
    for (const auto &c : cases) {
        Shape s;
        c.setUp(s);
        EXPECT_EQ(s.hasBody(), c.body) << c.what;
        EXPECT_EQ(s.hasPicture(false), c.picture) << c.what;
        EXPECT_EQ(s.hasPicture(true), c.pictureOrSvg) << c.what;
    }
}

TEST(Shape, OpenContoursCountOnlyWhenStroked)
{
    Shape s;
    s.addContour(squareContour(0, 0, 10));
    s.addContour(squareContour(20, 0, 10));
    s.addContour(openLine({0, 0}, {5, 5}));
    EXPECT_EQ(s.countNodes(), 10);
    for (const auto &c : {std::pair<double, int>{0, 2}, {0.5, 3}, {-1, 3}}) {
        s.width = c.first;
        EXPECT_EQ(s.countContours(), c.second) << c.first;
    }
}

TEST(Shape, AreaSumsClosedContoursOnly)
{
    Shape s;
    s.addContour(openLine({0, 0}, {50, 50}));
    EXPECT_EQ(s.area(), 0);
    s.addContour(squareContour(0, 0, 10));  // +100, counter-clockwise
    s.addContour(squareContour(20, 0, 2));  // +4
    EXPECT_DOUBLE_EQ(s.area(), 104);
}

TEST(Shape, AddContourHandsBackTheStoredCopy)
{
    Shape s;
    const bm::Contour source = squareContour(0, 0, 10);
    bm::Contour &first = s.addContour(source);
    s.addContour(source);
    first.name = "outer"; // still the first stored contour after another was added
    EXPECT_EQ(s.contours.front().name, "outer");
    EXPECT_TRUE(source.name.empty());
}

TEST(Shape, IsEqualComparesContourPairs)
{
    Shape a;
    a.addContour(squareContour(0, 0, 10));
    a.addContour(openLine({0, 0}, {5, 0}));
    Shape sameButClosed = a;
    sameButClosed.contours.back().open = false;
    Shape moved = a;
    moved.contours.front().nodes.front().point.x = 1;
    Shape shorter;
    shorter.addContour(squareContour(0, 0, 10));

    EXPECT_TRUE(Shape().isEqual(Shape(), false));
    EXPECT_TRUE(a.isEqual(a, false));
    EXPECT_FALSE(a.isEqual(sameButClosed, false));
    EXPECT_TRUE(a.isEqual(sameButClosed, true));
    EXPECT_FALSE(a.isEqual(moved, true));
    EXPECT_FALSE(a.isEqual(shorter, true));
}

TEST(Shape, IsCompatibleGivesTheWeakestPair)
{
    // A square whose bottom side is a cubic: two extra handles, same on-curve kinds.
    bm::Contour curvedSquare = squareContour(0, 0, 10);
    auto second = std::next(curvedSquare.nodes.begin());
    curvedSquare.nodes.insert(second, bm::Node(bm::bmCURVE, Point(3, 0)));
    curvedSquare.nodes.insert(second, bm::Node(bm::bmCURVE, Point(7, 0)));

    Shape one, two, lines, mixed, closedAndOpen;
    one.addContour(squareContour(0, 0, 10));
    two.addContour(squareContour(0, 0, 10));
    two.addContour(squareContour(20, 0, 10));
    lines = two;
    mixed.addContour(curvedSquare);
    mixed.addContour(squareContour(20, 0, 10));
    closedAndOpen.addContour(squareContour(0, 0, 10));
    closedAndOpen.addContour(openLine({0, 0}, {1, 1}));

    EXPECT_EQ(one.isCompatible(two, false), 0);
    EXPECT_EQ(Shape().isCompatible(Shape(), true), 2);
    EXPECT_EQ(two.isCompatible(lines, false), 2);
    EXPECT_EQ(two.isCompatible(mixed, false), 1);
    EXPECT_EQ(mixed.isCompatible(two, false), 1);
    EXPECT_EQ(two.isCompatible(closedAndOpen, false), 0);
}

TEST(Shape, BoundingBox)
{
    const struct {
        const char *what;
        std::function<void(Shape &)> setUp;
        Matrix m;
        bool prepareExport;
        bm::Rect expected;
    } cases[] = {
        {"empty shape", [](Shape &) {}, Matrix(), false, bm::Rect()},
        {"picture 10x20 moved by (5, 5)",
         [](Shape &s) {
             s.picture.create(10, 20, 8);
             s.matrix = Matrix::translation(5, 5);
         },
         Matrix(), false, {5, 5, 15, 25}},
        {"stroke width 3 widens each box",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.addContour(squareContour(20, 0, 10));
             s.width = 3;
         },
         Matrix(), false, {-3, -3, 33, 13}},
        {"solid pen (6, 8): half its length is 5",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.pen = bm::Brush(bm::bkSolid, bm::Color());
             s.pen.size = {6, 8};
         },
         Matrix(), false, {-5, -5, 15, 15}},
        {"the wider of pen and width",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.pen = bm::Brush(bm::bkSolid, bm::Color());
             s.pen.size = {6, 8};
             s.width = 7;
         },
         Matrix(), false, {-7, -7, 17, 17}},
        {"an empty pen adds nothing",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.pen.size = {6, 8};
         },
         Matrix(), false, {0, 0, 10, 10}},
        {"open contour counts without export",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.addContour(openLine({100, 100}, {200, 100}));
         },
         Matrix(), false, {0, 0, 200, 100}},
        {"open contour skipped for export without a margin",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.addContour(openLine({100, 100}, {200, 100}));
         },
         Matrix(), true, {0, 0, 10, 10}},
        {"open contour kept for export with a margin",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.addContour(openLine({100, 100}, {200, 100}));
             s.width = 1;
         },
         Matrix(), true, {-1, -1, 201, 101}},
        {"shape matrix first, then m: (0..10) * 2 + (1, 0)",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.matrix = Matrix::scaling(2, 2);
         },
         Matrix::translation(1, 0), false, {1, 0, 21, 20}},
        {"svg bounds mapped and united",
         [](Shape &s) {
             s.addContour(squareContour(-10, -10, 10));
             s.svgData = {'x'};
             s.svgBounds = bm::Rect(0, 0, 50, 40);
             s.matrix = Matrix::scaling(2, 2);
         },
         Matrix(), false, {-20, -20, 100, 80}},
        {"svg data without bounds adds nothing",
         [](Shape &s) {
             s.addContour(squareContour(0, 0, 10));
             s.svgData = {'x'};
         },
         Matrix(), false, {0, 0, 10, 10}},
        {"rotated picture: box of the mapped corners",
         [](Shape &s) {
             s.picture.create(10, 20, 8);
             s.matrix = Matrix(0, 1, -1, 0, 0, 0); // (x, y) -> (-y, x)
         },
         Matrix(), false, {-20, 0, 0, 10}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Shape s;
        c.setUp(s);
        const bm::Rect box = s.boundingBox(c.m, c.prepareExport);
        if (c.expected.empty)
            EXPECT_TRUE(box.empty);
        else
            expectRect(box, c.expected.x1, c.expected.y1, c.expected.x2, c.expected.y2);
    }
}

TEST(Shape, TransformComposesThePlacementOnly)
{
    Shape s;
    s.addContour(squareContour(0, 0, 10));
    s.matrix = Matrix::translation(10, 0);
    s.transform(Matrix::scaling(2, 2));
    EXPECT_EQ(s.matrix, Matrix(2, 0, 0, 2, 20, 0)); // translate first, then scale
    EXPECT_EQ(s.contours.front().nodes.back().point, Point(0, 10));

    Shape target = populatedShape();
    Shape::transformedCopy(s, target, Matrix::translation(1, 1));
    EXPECT_EQ(target.matrix, Matrix(2, 0, 0, 2, 21, 1));
    EXPECT_EQ(target.name, "");
    EXPECT_EQ(s.matrix, Matrix(2, 0, 0, 2, 20, 0));
}

TEST(Shape, ApplyTransformBakesTheMatrixIntoContoursAndGradients)
{
    Shape s;
    s.addContour(squareContour(0, 0, 10));
    s.pen.gradient.matrix = Matrix::scaling(2, 2);
    s.matrix = Matrix::translation(5, 5);
    s.applyTransform();
    EXPECT_TRUE(s.matrix.standard());
    bmtest::expectNodePoints(s.contours.front(), {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    // Gradient matrix first: scaling, then the translation (2, 0, 0, 2, 5, 5).
    EXPECT_EQ(s.pen.gradient.matrix, Matrix(2, 0, 0, 2, 5, 5));
    EXPECT_EQ(s.body.gradient.matrix, Matrix::translation(5, 5));
}

TEST(Shape, ApplyTransformKeepsThePlacementOfAPicture)
{
    for (bool svg : {false, true}) {
        Shape s;
        if (svg)
            s.svgData = {'x'};
        else
            s.picture.create(4, 4, 8);
        s.addContour(bm::Contour()); // contours without nodes do not count
        s.matrix = Matrix::translation(5, 5);
        s.applyTransform();
        EXPECT_EQ(s.matrix, Matrix::translation(5, 5)) << svg;

        s.contours.front() = squareContour(0, 0, 1);
        s.applyTransform();
        EXPECT_TRUE(s.matrix.standard()) << svg;
        EXPECT_EQ(s.contours.front().nodes.front().point, Point(5, 5));
    }
}

TEST(Shape, TransferOrder)
{
    Shape s;
    s.name = "dot";
    s.addContour(openLine({0, 0}, {4, 0}));
    s.matrix = Matrix::translation(1, 2);
    s.opacity = 0.5;
    s.picture.create(1, 1, 8);
    bmtest::RecordingTransfer pen;
    s.transferTo(pen);
    const std::vector<std::string> expected = {
        "beginShape dot 1 true", "pen", "body", "matrix 1 0 0 1 1 2", "opacity 0.5", "picture",
        "beginContour 1 2", "moveTo 0 0 s0", "lineTo 4 0 s0", "endContour false", "endShape",
    };
    EXPECT_EQ(pen.calls, expected);
}

TEST(Shape, TransferOmitsDefaultsAndStopsWhenRefused)
{
    Shape s;
    s.addContour(squareContour(0, 0, 1));
    s.addContour(squareContour(2, 0, 1));
    bmtest::RecordingTransfer pen;
    s.transferTo(pen);
    ASSERT_EQ(pen.calls.size(), 18u); // begin, pen, body, 2 x 7 contour calls, end
    EXPECT_EQ(pen.calls[0], "beginShape  2 false");
    EXPECT_EQ(pen.calls[3], "beginContour 0 4");
    EXPECT_EQ(pen.calls.back(), "endShape");

    bmtest::RecordingTransfer refusing;
    refusing.accept = false;
    s.transferTo(refusing);
    EXPECT_EQ(refusing.calls, std::vector<std::string>{"beginShape  2 false"});
}

TEST(Shape, ContourOperationsVisitEveryContour)
{
    Shape s;
    s.addContour(squareContour(0, 0, 10));
    s.addContour(squareContour(20, 0, 10));
    for (bm::Contour &c : s.contours)
        c.nodes.back().smooth = true; // lines only: autoSmooth clears it
    EXPECT_TRUE(s.autoSmooth());
    for (const bm::Contour &c : s.contours)
        EXPECT_FALSE(c.nodes.back().smooth);
    EXPECT_FALSE(s.autoSmooth());

    s.reverse();
    EXPECT_DOUBLE_EQ(s.area(), -200);
}

TEST(Shape, BooleanOperationsAreInert)
{
    Shape a, b;
    a.addContour(squareContour(0, 0, 10));
    b.addContour(squareContour(5, 5, 10));
    const Shape aBefore = a, bBefore = b;
    EXPECT_EQ(a.addShape(b, 0), 0);
    EXPECT_EQ(a.subtractShape(b, 0), 0);
    EXPECT_EQ(a.excludeShape(b, 1), 0);
    EXPECT_TRUE(a.isEqual(aBefore, false));
    EXPECT_TRUE(b.isEqual(bBefore, false));
}
