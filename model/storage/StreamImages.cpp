#include "model/storage/StreamImages.h"

#include <QDataStream>
#include <QImage>
#include <QImageReader>

namespace streamimagesdetail {

constexpr qint64 maxPixels = qint64(64) << 20;

} // namespace streamimagesdetail

bool readStreamImage(QIODevice *device, int streamVersion, bool bigEndian, QImage &image, QString &error)
{
    // Streams from version 5 (Qt 3.1) on mark null images; version 1 stored BMP.
    if (streamVersion >= 5) {
        QDataStream marker(device);
        marker.setByteOrder(bigEndian ? QDataStream::BigEndian : QDataStream::LittleEndian);
        qint32 notNull = 0;
        marker >> notNull;
        if (marker.status() != QDataStream::Ok) {
            error = QStringLiteral("An image ends early");
            return false;
        }
        if (!notNull) {
            image = QImage();
            return true;
        }
    }
    QImageReader reader(device, streamVersion == 1 ? "bmp" : "png");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > streamimagesdetail::maxPixels) {
        error = QStringLiteral("An image is unreadable or too large");
        return false;
    }
    QImage read;
    if (!reader.read(&read)) {
        error = QStringLiteral("An image could not be read: %1").arg(reader.errorString());
        return false;
    }
    image = read;
    return true;
}
