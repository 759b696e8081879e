#include "ShapeTestSupport.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/shapes/builders/GroupShapesBuilder.h"

namespace {

using shapetest::ShapeTest;
using shapetest::square;
using shapetest::squareShape;

TEST_F(ShapeTest, BoundingBoxWidensByTheVisiblePen)
{
    const struct {
        const char *name;
        QPen pen;
        double margin;
    } cases[]{
        {"no pen", QPen(Qt::NoPen), 0},
        {"miter limit 2", QPen(QBrush(Qt::black), 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), 20},
        {"round join", QPen(QBrush(Qt::black), 10, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin), 7.5},
        {"transparent", QPen(QBrush(QColor(0, 0, 0, 0)), 10, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin), 0},
    };
    for (const auto &c : cases) {
        mvShape shape = squareShape(0, 0, 100);
        QPen pen = c.pen;
        pen.setMiterLimit(2);
        shape.setPen(pen);
        EXPECT_EQ(shape.boundingBox(), QRectF(0, 0, 100, 100).adjusted(-c.margin, -c.margin, c.margin, c.margin))
            << c.name;
    }
    EXPECT_TRUE(mvShape().boundingBox().isNull());
}

TEST_F(ShapeTest, FullBoundingBoxAddsIncludedShapesAndAUnit)
{
    mvShape group = squareShape(0, 0, 10);
    mvShape member = squareShape(0, 0, 10);
    member.setTransform(QTransform::fromTranslate(50, 0));
    group.shapeData().includeWithCode(member, 0);
    EXPECT_EQ(group.fullBoundingBox(), QRectF(-1, -1, 62, 12));
}

TEST_F(ShapeTest, GetSquareSumsClosedContours)
{
    mvShape shape = squareShape(0, 0, 10);
    shape.addContour(square(20, 0, 5));
    shape.addContour(mvContour(QLineF(0, 0, 100, 100)));
    EXPECT_DOUBLE_EQ(shape.getSquare(), 125);
    EXPECT_EQ(mvShape::createInstance().getSquare(), 0);
    EXPECT_EQ(mvShape().getSquare(), 0);
}

TEST_F(ShapeTest, ContainsTestsTheFill)
{
    const mvShape shape = squareShape(0, 0, 10);
    EXPECT_TRUE(shape.contains(QPointF(5, 5)));
    EXPECT_FALSE(shape.contains(QPointF(15, 5)));
    EXPECT_TRUE(shape.hasPath());
}

TEST_F(ShapeTest, RenderedDifference)
{
    const mvShape shape = squareShape(0, 0, 10);
    EXPECT_EQ(shape.renderedDifference(squareShape(0, 0, 10), 32, false), 0.0);
    EXPECT_EQ(shape.renderedDifference(mvShape::createInstance(), 32, false), -1.0);
    EXPECT_EQ(mvShape::createInstance().renderedDifference(shape, 32, false), -1.0);
}

TEST_F(ShapeTest, CombiningTransformBakesIntoUnsharedPlainContours)
{
    CoordinateRoundingGuard rounding(true);
    mvShape plain = squareShape(0, 0, 10);
    plain.setTransform(QTransform::fromTranslate(5, 0), true);
    EXPECT_TRUE(plain.transform().isIdentity());
    EXPECT_EQ(plain.contours().first().pointf(0), QPointF(5, 0));

    mvShape shared = squareShape(0, 0, 10);
    const mvShape other(shared.shapeData());
    shared.setTransform(QTransform::fromTranslate(5, 0), true);
    EXPECT_EQ(shared.transform(), QTransform::fromTranslate(5, 0));
    EXPECT_EQ(shared.contours().first().pointf(0), QPointF(0, 0));
}

TEST_F(ShapeTest, MoveOriginToBoundsPutsTheContentAtTheOrigin)
{
    CoordinateRoundingGuard rounding(true);
    mvShape shape = squareShape(10, 20, 5);
    shape.setTransform(QTransform::fromTranslate(1, 2));
    shape.moveOriginToBounds();
    EXPECT_EQ(shape.transform(), QTransform::fromTranslate(11, 22));
    EXPECT_EQ(shape.contours().first().pointf(0), QPointF(0, 0));

    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    mvShape image(picture);
    image.setTransform(QTransform::fromTranslate(3, 3));
    image.moveOriginToBounds();
    EXPECT_EQ(image.transform(), QTransform::fromTranslate(3, 3));
}

struct CommonCase {
    const char *name;
    QList<QTransform> matrices;
    bool baked;
    QList<QTransform> after;
    QPointF firstNode;
};

TEST_F(ShapeTest, BakeCommonTransformMovesTheSharedPlacementIntoTheData)
{
    CoordinateRoundingGuard rounding(true);
    const QTransform scale2 = QTransform::fromScale(2, 2);
    const QTransform scaled1 = QTransform(2, 0, 0, 2, 10, 0);
    const QTransform scaled2 = QTransform(2, 0, 0, 2, 0, 30);
    const std::vector<CommonCase> cases{
        {"no user", {}, false, {}, QPointF(1, 1)},
        {"one placed by the identity", {QTransform()}, false, {QTransform()}, QPointF(1, 1)},
        {"one scaled", {scale2}, true, {QTransform()}, QPointF(2, 2)},
        {"equal", {scaled1, scaled1}, true, {QTransform(), QTransform()}, QPointF(12, 2)},
        {"shared scale", {scaled1, scaled2}, true, {QTransform::fromTranslate(10, 0), QTransform::fromTranslate(0, 30)},
         QPointF(2, 2)},
        {"translations only", {QTransform::fromTranslate(1, 0), QTransform::fromTranslate(2, 0)}, false,
         {QTransform::fromTranslate(1, 0), QTransform::fromTranslate(2, 0)}, QPointF(1, 1)},
        {"different scales", {scale2, QTransform::fromScale(3, 3)}, false, {scale2, QTransform::fromScale(3, 3)},
         QPointF(1, 1)},
    };
    for (const CommonCase &c : cases) {
        mvShapeData data;
        data.addContour(square(1, 1, 4));
        QList<mvShape> users;
        for (const QTransform &matrix : c.matrices) {
            mvShape user(data);
            user.setTransform(matrix);
            users.append(user);
        }
        EXPECT_EQ(data.bakeCommonTransform(), c.baked) << c.name;
        for (int i = 0; i < users.size(); ++i)
            EXPECT_EQ(users.at(i).transform(), c.after.at(i)) << c.name << " user " << i;
        EXPECT_EQ(data.contours().first().pointf(0), c.firstNode) << c.name;
    }
}

TEST_F(ShapeTest, BakeCommonTransformLeavesComposites)
{
    mvShape group = squareShape(0, 0, 10);
    group.setTransform(QTransform::fromScale(2, 2));
    group.shapeData().setBuilder(mvGroupShapesBuilder());
    group.shapeData().includeWithCode(mvShape::createInstance(), 0);
    EXPECT_FALSE(group.shapeData().bakeCommonTransform());
    EXPECT_EQ(group.transform(), QTransform::fromScale(2, 2));
}

} // namespace
