#include "model/geometry/DevicePixels.h"

#include <gtest/gtest.h>

TEST(CleanTransform, RoundsOffsetsAndDropsNoise)
{
    const struct {
        QTransform in, out;
    } cases[] = {
        {QTransform(1.0000000000001, 0, 0, 1, 3.5, -2.5), QTransform(1, 0, 0, 1, 4, -3)},
        {QTransform(1, 1e-13, -1e-13, 1, 0.4, 0), QTransform(1, 0, 0, 1, 0, 0)},
        {QTransform(1.001, 0, 0, 1, 0.2, 0.6), QTransform(1.001, 0, 0, 1, 0, 1)},
        {QTransform(2, 0.5, 0, 1, 0, 0), QTransform(2, 0.5, 0, 1, 0, 0)},
        {QTransform(1, 0, 0.001, 0, 1, 0, 0.5, 0.25, 1), QTransform(1, 0, 0, 1, 1, 0)}, // projective dropped
    };
    for (const auto &c : cases) {
        QTransform t = c.in;
        cleanTransform(t, true);
        EXPECT_EQ(t, c.out) << &c - cases;
        EXPECT_EQ(t.type() <= QTransform::TxShear, true);
    }
    QTransform untouched(1.5, 0, 0, 1, 0.5, 0);
    cleanTransform(untouched, false);
    EXPECT_EQ(untouched, QTransform(1.5, 0, 0, 1, 0.5, 0));
}

TEST(DevicePixels, SnapsThroughTheView)
{
    const QTransform view(2, 0, 0, -2, 10, 100); // glyph units to pixels, y flipped
    EXPECT_EQ(snapToDevicePixel({1.2, 3.3}, view, nullptr), QPointF(1, 3.5));
    const QTransform inverse = view.inverted();
    EXPECT_EQ(snapToDevicePixel({1.2, 3.3}, view, &inverse), QPointF(1, 3.5));
    QLineF line(0.1, 0.1, 2.3, 0.9);
    snapLineToDevicePixels(line, view, nullptr);
    EXPECT_EQ(line, QLineF(0, 0, 2.5, 1));
    QPainterPath path({0.1, 0.1});
    path.cubicTo({1.3, 0.1}, {2.2, 2.2}, {3.3, 3.3});
    snapPathToDevicePixels(path, view);
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(2, 2));
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(3.5, 3.5));
}
