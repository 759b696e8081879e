#include "ShapeTestSupport.h"

#include "model/shapes/ImageDifference.h"

#include <QPainter>

namespace {

using shapetest::ShapeTest;

// A one-bit image of the size with the rectangle's pixels set.
QImage monoWith(const QSize &size, const QRect &ink)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            image.setPixel(x, y, 1);
    return image;
}

// The same ink as black on an opaque white picture.
QImage colourWith(const QSize &size, const QRect &ink)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(ink, Qt::black);
    return image;
}

TEST_F(ShapeTest, ImageDifferenceScoresCoverage)
{
    const QSize size(40, 20);
    const QRectF window(0, 0, 40, 20);
    const QImage left = monoWith(size, QRect(0, 0, 20, 20));
    const QImage right = monoWith(size, QRect(20, 0, 20, 20));
    const QImage overlap = monoWith(size, QRect(10, 0, 20, 20));
    const struct {
        const char *name;
        QImage a, b;
        double expected;
    } cases[] = {
        {"identical", left, left, 0},
        {"disjoint", left, right, 1},
        {"half shared", left, overlap, 20.0 / 30},
        {"reference in colour", left, colourWith(size, QRect(0, 0, 20, 20)), 0},
        {"reference in colour, disjoint", left, colourWith(size, QRect(20, 0, 20, 20)), 1},
        {"nothing set", monoWith(size, QRect()), monoWith(size, QRect()), 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(imageDifference(c.a, c.b, window, window, false), c.expected) << c.name;
}

TEST_F(ShapeTest, ImageDifferenceRefusesMismatchedOrEmptyWindows)
{
    const QImage image = monoWith(QSize(16, 16), QRect(0, 0, 8, 8));
    EXPECT_EQ(imageDifference(image, image, QRectF(0, 0, 10, 10), QRectF(0, 0, 13, 10), false), -1);
    EXPECT_EQ(imageDifference(image, image, QRectF(0, 0, 10, 10), QRectF(0, 0, 13, 10), true), 0);
    EXPECT_EQ(imageDifference(image, image, QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 12), false), 0);
    EXPECT_EQ(imageDifference(image, image, QRectF(), QRectF(), false), -1);
    // A reference smaller than the window is read within its own rows only.
    const QImage small = monoWith(QSize(4, 4), QRect(0, 0, 4, 4));
    EXPECT_EQ(imageDifference(image, small, QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10), false), 0);
}

mvShape squareShape(double side)
{
    const mvShape shape = mvShape::createInstance();
    shape.shapeData().addContour(shapetest::square(0, 0, side));
    return shape;
}

TEST_F(ShapeTest, RasterDifferenceComparesTheRenderedSilhouette)
{
    const mvShape shape = squareShape(100);
    QImage reference(64, 64, QImage::Format_Mono);
    QRectF painted;
    ASSERT_TRUE(shape.shapeImpl()->renderToImage(reference, painted, false));
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_EQ(shape.shapeImpl()->rasterDifference(reference, painted, false), 0);
    // Scaled into the image, a larger square renders nearly the same; only the one-unit
    // margin around the content differs in scale.
    EXPECT_LT(squareShape(300).shapeImpl()->rasterDifference(reference, painted, false), 0.1);

    const mvShape triangle = mvShape::createInstance();
    triangle.shapeData().addContour(mvContour(QVector<QPointF>{{0, 0}, {100, 0}, {0, 100}}, NodeType::On, true));
    const double difference = triangle.shapeImpl()->rasterDifference(reference, painted, false);
    EXPECT_GT(difference, 0.3);
    EXPECT_LT(difference, 0.7);
}

TEST_F(ShapeTest, RenderingNeedsAnImageAndContent)
{
    QRectF painted(1, 2, 3, 4);
    QImage none;
    EXPECT_FALSE(squareShape(10).shapeImpl()->renderToImage(none, painted, false));
    EXPECT_EQ(painted, QRectF(1, 2, 3, 4));
    QImage image(16, 16, QImage::Format_Mono);
    EXPECT_FALSE(mvShape::createInstance().shapeImpl()->renderToImage(image, painted, false));
    EXPECT_EQ(mvShape::createInstance().shapeImpl()->rasterDifference(QImage(), QRectF(), false), -1);
}

} // namespace
