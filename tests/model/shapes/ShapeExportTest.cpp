#include "ShapeTestSupport.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/shapes/ShapeExport.h"

#include "brelmark/records/Shape.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {

using shapetest::square;

class ShapeExport : public shapetest::ShapeTest {
protected:
    const CoordinateRoundingGuard exact{false};

    static mvShape contourShape()
    {
        mvShape shape = mvShape::createInstance();
        shape.shapeData().addContour(square(0, 0, 10));
        return shape;
    }

    static bm::Shape exported(const mvShape &shape, int mode = 0)
    {
        bm::Shape target;
        convertToBmShape(shape, target, mode);
        return target;
    }

    static mvShape pictureShape(const QImage &picture)
    {
        return mvShape(mvShapeData(new ShapeDataImpl(picture)));
    }

    static mvShape svgShape(const char *document)
    {
        return mvShape(mvShapeData(new ShapeDataImpl(QByteArray(document))));
    }
};

struct StrokeCase {
    const char *label;
    QPen pen;
    std::int32_t kind;
    std::int32_t join;
    std::int32_t cap;
};

TEST_F(ShapeExport, Stroke)
{
    QPen styled(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
    QPen unknownJoin(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    const StrokeCase cases[] = {
        {"black without a line", QPen(Qt::NoPen), bm::bkEmpty, bm::jtMiter, bm::ctRound},
        {"transparent", QPen(QColor(Qt::transparent), 2), bm::bkEmpty, bm::jtMiter, bm::ctRound},
        {"styled", styled, bm::bkSolid, bm::jtRound, bm::ctSquare},
        {"join without a code", unknownJoin, bm::bkSolid, bm::jtMiter, bm::ctFlat},
    };
    for (const StrokeCase &c : cases) {
        SCOPED_TRACE(c.label);
        mvShape shape = contourShape();
        shape.shapeImpl()->pen = c.pen;
        const bm::Shape target = exported(shape);
        EXPECT_EQ(target.pen.kind, c.kind);
        EXPECT_EQ(target.join_type, c.join);
        EXPECT_EQ(target.cap_type, c.cap);
        if (c.kind == bm::bkSolid) {
            EXPECT_EQ(target.width, 3);
            EXPECT_EQ(target.pen.solid.r, 1);
        }
    }
}

TEST_F(ShapeExport, PlacementStyleAndFlags)
{
    mvShape shape = contourShape();
    ShapeImpl *impl = shape.shapeImpl();
    impl->setMatrix(QTransform(2, 0, 0, 3, 4, 5));
    impl->opacity = 0.5;
    impl->brush = QBrush(QColor(0, 0, 255));
    impl->contentLocked = true;
    impl->nonSpacing = true;
    shape.shapeData().setName(QStringLiteral("bowl"));
    const bm::Shape target = exported(shape);
    EXPECT_EQ(target.matrix.m22, 3);
    EXPECT_EQ(target.matrix.dy, 5);
    EXPECT_EQ(target.opacity, 0.5);
    EXPECT_EQ(target.body.solid.b, 1);
    EXPECT_TRUE(target.editorFlag);
    EXPECT_TRUE(target.nonSpacing);
    EXPECT_EQ(target.name, "bowl");
    EXPECT_EQ(target.ownerData, shape.shapeData().impl());
}

TEST_F(ShapeExport, OnlyLinearGradientsLeave)
{
    mvShape shape = contourShape();
    QLinearGradient linear(QPointF(0, 0), QPointF(100, 0));
    linear.setColorAt(1, Qt::white);
    linear.setColorAt(0, Qt::black);
    shape.shapeImpl()->brush = QBrush(linear);
    bm::Shape target = exported(shape);
    EXPECT_EQ(target.body.gradient.kind, 1);
    EXPECT_EQ(target.body.gradient.end.x, 100);
    ASSERT_EQ(target.body.gradient.stops.size(), 2u);
    EXPECT_EQ(target.body.gradient.stops.back().color.r, 1);
    const QBrush back = gradientBrushFromFill(target.body);
    ASSERT_NE(back.gradient(), nullptr);
    EXPECT_EQ(static_cast<const QLinearGradient *>(back.gradient())->finalStop(), QPointF(100, 0));
    EXPECT_EQ(back.gradient()->stops(), linear.stops());

    shape.shapeImpl()->brush = QBrush(QRadialGradient(QPointF(0, 0), 10));
    target = exported(shape);
    EXPECT_EQ(target.body.gradient.kind, 0);
    EXPECT_TRUE(target.body.gradient.stops.empty());
}

TEST_F(ShapeExport, ContoursWithNodesAreDrawnInOrder)
{
    mvShape shape = contourShape();
    shape.shapeData().addContour(mvContour::create());
    shape.shapeData().addContour(mvContour(QLineF(0, 0, 5, 5)));
    const bm::Shape target = exported(shape);
    ASSERT_EQ(target.contours.size(), 2u);
    EXPECT_FALSE(target.contours.front().open);
    EXPECT_TRUE(target.contours.back().open);
    EXPECT_EQ(target.contours.front().nodes.front().kind, bm::bmMOVE);
    EXPECT_EQ(target.contours.front().nodes.back().kind, bm::bmLINE);
    EXPECT_EQ(target.contours.front().opaque, shape.shapeData().impl());
}

TEST_F(ShapeExport, RasterPictures)
{
    QImage rgb(3, 2, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    bm::Shape target = exported(pictureShape(rgb));
    EXPECT_EQ(target.picture.bitsPerPixel, 24u);
    EXPECT_EQ(target.picture.bytesPerRow, std::uint32_t(rgb.bytesPerLine()));
    EXPECT_EQ(target.picture.data[2], 30);

    QImage premultiplied(2, 2, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(QColor(255, 0, 0, 128));
    target = exported(pictureShape(premultiplied));
    EXPECT_EQ(target.picture.bitsPerPixel, 32u);
    const bm::Color pixel = target.picture.pixel(1, 1);
    EXPECT_EQ(pixel.r, 1);
    EXPECT_EQ(pixel.b, 0);
    EXPECT_NEAR(pixel.a, 128 / 255.0, 1e-9);
}

TEST_F(ShapeExport, SvgDocumentTravelsWithItsBounds)
{
    const bm::Shape target = exported(
        svgShape("<svg xmlns='http://www.w3.org/2000/svg'><path d='M10 20 L60 20 L60 80 Z'/></svg>"));
    EXPECT_FALSE(target.svgData.empty());
    EXPECT_EQ(target.svgBounds.x1, 10);
    EXPECT_EQ(target.svgBounds.y2, 80);
}

TEST_F(ShapeExport, CopyPlacesContoursAfterTheTargetsOwn)
{
    mvShape shape = contourShape();
    shape.shapeImpl()->setMatrix(QTransform::fromTranslate(100, 0));
    bm::Shape target;
    target.addContour(bm::Contour());
    shape.shapeImpl()->excluded = true;
    shape.shapeImpl()->copyToBmShape(target);
    EXPECT_EQ(target.contours.size(), 1u);
    shape.shapeImpl()->excluded = false;
    shape.shapeImpl()->copyToBmShape(target);
    ASSERT_EQ(target.contours.size(), 2u);
    EXPECT_EQ(target.contours.back().nodes.front().point.x, 100);
}

TEST_F(ShapeExport, SvgContentWithoutADocumentOrWithADamagedOneLeavesTheShape)
{
    for (mvShape shape : {contourShape(), svgShape("<svg xmlns='http://www.w3.org/2000/svg'><path d='M0 0 L")}) {
        shape.shapeImpl()->setMatrix(QTransform::fromTranslate(7, 7));
        QList<mvShape> out;
        EXPECT_FALSE(svgContentShapes(shape, out));
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(shape.shapeImpl()->matrix(), QTransform::fromTranslate(7, 7));
    }
}

TEST_F(ShapeExport, SvgContentBecomesPlacedShapes)
{
    mvShape shape = svgShape("<svg xmlns='http://www.w3.org/2000/svg'>"
                             "<path d='M0 0 L100 0 L100 100 L0.004 0.004 Z'/></svg>");
    shape.shapeImpl()->setMatrix(QTransform::fromTranslate(10, 0));
    QList<mvShape> out;
    ASSERT_TRUE(svgContentShapes(shape, out));
    EXPECT_TRUE(shape.shapeImpl()->matrix().isIdentity());
    ASSERT_EQ(out.size(), 1);
    const QList<mvContour> contours = out.first().shapeData().contours();
    ASSERT_EQ(contours.size(), 1);
    EXPECT_EQ(contours.first().nodesCount(), 3);
    EXPECT_EQ(out.first().shapeImpl()->matrix().dx(), 10);
}

TEST_F(ShapeExport, FillBrushColoursAreClamped)
{
    bm::Brush fill;
    fill.gradient.kind = 1;
    fill.gradient.matrix = bm::Matrix::translation(5, 0);
    fill.gradient.end = bm::Point{10, 0};
    fill.gradient.stops = {{0, bm::Color(2, -1, 0.5, 1)}, {1, bm::Color(0, 0, 0, 3)}};
    const QBrush brush = gradientBrushFromFill(fill);
    const auto *gradient = static_cast<const QLinearGradient *>(brush.gradient());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->start(), QPointF(5, 0));
    EXPECT_EQ(gradient->finalStop(), QPointF(15, 0));
    EXPECT_EQ(gradient->interpolationMode(), QGradient::ComponentInterpolation);
    EXPECT_EQ(gradient->stops().first().second, QColor::fromRgbF(1, 0, 0.5, 1));
    EXPECT_EQ(gradient->stops().last().second.alphaF(), 1);

    EXPECT_EQ(gradientBrushFromFill(bm::Brush()).style(), Qt::LinearGradientPattern);
}

} // namespace
