#include "model/shapes/ImageDifference.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace image_difference_detail {

constexpr unsigned char kNibbleBits[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

int bitCount(unsigned char byte)
{
    return kNibbleBits[byte & 0x0f] + kNibbleBits[byte >> 4];
}

// Bit 1 stands for ink in a one-bit image, as in the shape's own rendering. A picture of
// another format has its dark opaque pixels as ink: it is drawn over white first, as
// transparency would otherwise read as black.
QImage asMono(const QImage &image)
{
    if (image.format() == QImage::Format_Mono)
        return image;
    if (image.format() == QImage::Format_MonoLSB)
        return image.convertToFormat(QImage::Format_Mono);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QImage mono = flat.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    if (mono.colorCount() == 2 && qGray(mono.color(1)) > qGray(mono.color(0)))
        mono.invertPixels();
    return mono;
}

// The size of the window both images are read over; 0 when it is empty.
int windowSize(double a, double b, int limitA, int limitB)
{
    const double larger = std::max(a, b);
    const int size = larger > 0 ? int(std::ceil(larger)) : 0;
    return std::min({size, limitA, limitB});
}

} // namespace image_difference_detail

double imageDifference(const QImage &rendered, const QImage &reference, const QRectF &renderedRect,
                       const QRectF &referenceRect, bool stretch)
{
    using namespace image_difference_detail;
    if (!stretch && (std::fabs(renderedRect.width() - referenceRect.width()) > 2 ||
                     std::fabs(renderedRect.height() - referenceRect.height()) > 2))
        return -1;
    const int width = windowSize(renderedRect.width(), referenceRect.width(), rendered.width(), reference.width());
    const int height =
        windowSize(renderedRect.height(), referenceRect.height(), rendered.height(), reference.height());
    if (width <= 0 || height <= 0)
        return -1;
    const QImage a = asMono(rendered);
    const QImage b = asMono(reference);
    const int bytes = (width + 7) / 8;
    const unsigned char lastMask = static_cast<unsigned char>(0xff << ((8 - width % 8) % 8));
    long long either = 0, differing = 0;
    for (int y = 0; y < height; ++y) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        for (int x = 0; x < bytes; ++x) {
            const unsigned char mask = x + 1 == bytes ? lastMask : 0xff;
            either += bitCount((rowA[x] | rowB[x]) & mask);
            differing += bitCount((rowA[x] ^ rowB[x]) & mask);
        }
    }
    return either == 0 ? 0 : double(differing) / double(either);
}
