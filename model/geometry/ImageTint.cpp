#include "model/geometry/ImageTint.h"

QImage tintImage(const QImage &image, const QColor &colour)
{
    QImage tinted = image.copy();
    if (tinted.isNull() || tinted.depth() != 32)
        return tinted;
    const unsigned red = colour.red(), green = colour.green(), blue = colour.blue();
    for (int y = 0; y < tinted.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            const unsigned alpha = qAlpha(line[x]);
            line[x] = qRgba(red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha);
        }
    }
    return tinted;
}

QPixmap invertedPixmap(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.invertPixels(QImage::InvertRgb);
    return QPixmap::fromImage(image);
}
