#include "ShapeTestSupport.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/shapes/ShapeExport.h"

#include "brelmark/records/Shape.h"

#include <QLinearGradient>

namespace {

using shapetest::singleNode;
using shapetest::square;

class ShapeBake : public shapetest::ShapeTest {
protected:
    const CoordinateRoundingGuard exact{false};

    static QList<QPointF> positions(const mvContour &contour)
    {
        QList<QPointF> out;
        for (const mvNode &node : contour.nodes())
            out.append(node.position());
        return out;
    }

    // The data's contours through a font-data shape and back into new data.
    static QList<mvContour> throughFontShape(const mvShapeData &data)
    {
        bm::Shape exported;
        data.shapeDataImpl()->exportTo(exported, 0);
        mvShapeData back;
        back.assignContours(exported);
        return back.contours();
    }
};

TEST_F(ShapeBake, IdentityLeavesEvenIncompleteContours)
{
    mvShapeData data;
    data.addContour(singleNode());
    data.addContour(square(0, 0, 10));
    data.shapeDataImpl()->bakeTransform(QTransform(), false);
    EXPECT_EQ(data.contours().size(), 2);
}

TEST_F(ShapeBake, TranslationDropsIncompleteContoursAndMovesTheRest)
{
    mvShapeData data;
    const mvContour lone = singleNode();
    data.addContour(lone);
    data.addContour(square(0, 0, 10));
    mvPinPoint pin(QPointF(1, 2), FreePosition);
    data.shapeDataImpl()->addPinPoint(pin);
    mvChangesController::instance()->flushChanges();
    data.shapeDataImpl()->bakeTransform(QTransform::fromTranslate(10, 5), false);
    ASSERT_EQ(data.contours().size(), 1);
    EXPECT_EQ(positions(data.contours().first()).first(), QPointF(10, 5));
    EXPECT_EQ(lone.contourImpl()->ownerDataImpl(), nullptr);
    EXPECT_FALSE(data.shapeDataImpl()->refersTo(lone.impl()));
    EXPECT_EQ(pin.point(), QPointF(11, 7));
    EXPECT_TRUE(mvChangesController::instance()->isListed(data));
    EXPECT_EQ(positions(throughFontShape(data).first()), positions(data.contours().first()));
}

TEST_F(ShapeBake, ContourMatrixComesBeforeTheTransformation)
{
    mvShapeData data;
    const mvContour contour = square(1, 1, 1);
    contour.contourImpl()->transform = QTransform::fromScale(2, 2);
    data.addContour(contour);
    data.shapeDataImpl()->bakeTransform(QTransform::fromTranslate(10, 0), false);
    EXPECT_TRUE(contour.contourImpl()->transform.isIdentity());
    EXPECT_EQ(positions(contour).first(), QPointF(12, 2));
}

TEST_F(ShapeBake, RoundsOnlyWhenAskedAndSwitchedOn)
{
    for (bool round : {false, true}) {
        const CoordinateRoundingGuard rounding(true);
        mvShapeData data;
        data.addContour(square(1, 1, 1));
        data.shapeDataImpl()->bakeTransform(QTransform::fromScale(1.5, 1.5), round);
        EXPECT_EQ(positions(data.contours().first()).first(), round ? QPointF(2, 2) : QPointF(1.5, 1.5));
    }
}

TEST_F(ShapeBake, ImageShapeOnlyFoldsTheTransformationIntoItsMatrix)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const mvShape shape{mvShapeData(new ShapeDataImpl(picture))};
    shape.shapeImpl()->setMatrix(QTransform::fromScale(2, 2));
    shape.shapeImpl()->applyTransform(QTransform::fromTranslate(10, 0), false);
    EXPECT_EQ(shape.shapeImpl()->matrix(), QTransform(2, 0, 0, 2, 10, 0));
    EXPECT_EQ(shape.shapeData().shapeDataImpl()->image, picture);
}

TEST_F(ShapeBake, ContourShapeBakesItsMatrixAndLinearGradient)
{
    mvShape shape = mvShape::createInstance();
    ShapeImpl *impl = shape.shapeImpl();
    shape.shapeData().addContour(square(0, 0, 10));
    impl->setMatrix(QTransform::fromTranslate(5, 0));
    impl->brush = QBrush(QLinearGradient(QPointF(0, 0), QPointF(100, 0)));
    impl->applyTransform(QTransform::fromTranslate(10, 0), false);
    EXPECT_TRUE(impl->matrix().isIdentity());
    const auto *gradient = static_cast<const QLinearGradient *>(impl->brush.gradient());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->start(), QPointF(15, 0));
    EXPECT_EQ(gradient->finalStop(), QPointF(115, 0));
    EXPECT_EQ(positions(shape.shapeData().contours().first()).first(), QPointF(15, 0));
    bm::Shape exported;
    convertToBmShape(shape, exported, 0);
    EXPECT_EQ(exported.body.gradient.start.x, 15);
    EXPECT_EQ(exported.contours.front().nodes.front().point.x, 15);
}

TEST_F(ShapeBake, SharedDataIsBakedInPlaceForEveryUser)
{
    const mvShapeData data;
    data.shapeDataImpl()->addContour(square(0, 0, 10));
    const mvShape first(data);
    const mvShape second(data);
    first.shapeImpl()->applyTransform(QTransform::fromTranslate(3, 0), false);
    EXPECT_EQ(positions(second.shapeData().contours().first()).first(), QPointF(3, 0));
    EXPECT_TRUE(second.shapeImpl()->matrix().isIdentity());
}

TEST_F(ShapeBake, IncludedShapesTakeThePlacementThroughTheirMatrixSetter)
{
    mvShape composite = mvShape::createInstance();
    composite.shapeData().addContour(square(0, 0, 10));
    mvShape plain = mvShape::createInstance();
    plain.shapeData().addContour(square(0, 0, 5));
    const mvShapeData shared;
    shared.shapeDataImpl()->addContour(square(0, 0, 5));
    mvShape sharing(shared);
    const mvShape otherUser(shared);
    composite.shapeData().includeWithCode(plain, 700);
    composite.shapeData().includeWithCode(sharing, 700);
    composite.shapeImpl()->applyTransform(QTransform::fromTranslate(4, 0), false);
    EXPECT_TRUE(plain.shapeImpl()->matrix().isIdentity());
    EXPECT_EQ(positions(plain.shapeData().contours().first()).first(), QPointF(4, 0));
    EXPECT_EQ(sharing.shapeImpl()->matrix(), QTransform::fromTranslate(4, 0));
    EXPECT_EQ(positions(shared.contours().first()).first(), QPointF(0, 0));
}

} // namespace
