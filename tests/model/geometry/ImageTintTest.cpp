#include "model/geometry/ImageTint.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(TintImage, ColourPremultipliedByEachPixelsAlpha)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(10, 20, 30, 128));
    const QImage tinted = tintImage(image, QColor(200, 100, 51));
    EXPECT_EQ(tinted.pixel(0, 0), qRgba(200, 100, 51, 255));
    EXPECT_EQ(tinted.pixel(1, 0), qRgba(100, 50, 25, 128)); // 200 * 128 / 255 = 100
    EXPECT_EQ(image.pixel(0, 0), qRgba(10, 20, 30, 255));   // the original stays
    EXPECT_TRUE(tintImage(QImage(), Qt::red).isNull());
    QImage grey(2, 2, QImage::Format_Grayscale8);
    grey.fill(7);
    EXPECT_EQ(tintImage(grey, Qt::red), grey);
}

TEST(InvertedPixmap, InvertsColourNotAlpha)
{
    static int argc = 1;
    static char name[] = "model_geometry_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    const QImage inverted = invertedPixmap(QPixmap::fromImage(image)).toImage();
    EXPECT_EQ(inverted.convertToFormat(QImage::Format_ARGB32).pixel(0, 0), qRgba(245, 235, 225, 255));
}
