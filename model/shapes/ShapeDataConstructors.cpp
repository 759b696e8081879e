#include "model/shapes/ShapeDataImpl.h"

#include "brelmark/records/Shape.h"

#include <QImage>

namespace shape_data_construct {

int toByte(double channel)
{
    return qBound(0, qRound(channel * 255.0), 255);
}

// Pixel by pixel through the bitmap's own reading, whatever its depth; a picture too
// large for memory gives a null image.
QImage imageOfBitmap(const bm::Bitmap &bitmap)
{
    QImage image(int(qMin<quint32>(bitmap.width, 1u << 15)), int(qMin<quint32>(bitmap.height, 1u << 15)),
                 QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bm::Color c = bitmap.pixel(quint32(x), quint32(y));
            row[x] = qRgba(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
        }
    }
    return image;
}

} // namespace shape_data_construct

ShapeDataImpl::ShapeDataImpl(const bm::Shape &fontShape) : ShapeDataImpl()
{
    if (!fontShape.picture.isEmpty()) {
        image = shape_data_construct::imageOfBitmap(fontShape.picture);
        shapeType = ShapeImage;
    } else if (fontShape.hasSvgData()) {
        const auto *bytes = reinterpret_cast<const char *>(fontShape.svgData.data());
        setSvgContent(QByteArray(bytes, int(qMin<std::size_t>(fontShape.svgData.size(), INT_MAX))), false);
    } else {
        assignContours(fontShape);
    }
}

ShapeDataImpl::ShapeDataImpl(const mvObject &stickerObject) : ShapeDataImpl()
{
    shapeType = ShapeSticker;
    sticker = stickerObject;
}
