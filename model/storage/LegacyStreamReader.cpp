#include "model/storage/LegacyStreamReader.h"

#include "model/core/Model.h"
#include "model/core/ObjectImpl.h"
#include "model/storage/ObjectBlocks.h"
#include "model/storage/StreamImages.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace legacydetail {

constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                  1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Restores a counter when an object record ends, however it ends.
class DepthGuard {
public:
    explicit DepthGuard(int &depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &depth_;
};

} // namespace legacydetail

LegacyStreamReader::LegacyStreamReader(QDataStream *stream, StorageInfo *context)
    : stream_(stream), context_(context)
{
}

void LegacyStreamReader::fail(const QString &reason)
{
    if (failed_)
        return;
    failed_ = true;
    errors_.append(QStringLiteral("Malformed package data: %1").arg(reason));
}

bool LegacyStreamReader::ok()
{
    if (!failed_ && stream_->status() != QDataStream::Ok)
        fail(QStringLiteral("the data ends early"));
    return !failed_;
}

quint8 LegacyStreamReader::takeByte()
{
    quint8 byte = 0;
    if (failed_)
        return 0;
    *stream_ >> byte;
    return ok() ? byte : 0;
}

int LegacyStreamReader::readInt()
{
    const quint8 first = takeByte();
    quint32 magnitude = first & 0x3F;
    if (first & 0x40) {
        const int count = ((first & 0x70) >> 4) - 3;
        magnitude = 0;
        for (int i = 0; i < count; ++i)
            magnitude |= quint32(takeByte()) << (8 * i);
    }
    if (failed_)
        return 0;
    return (first & 0x80) ? int(0u - magnitude) : int(magnitude);
}

uint LegacyStreamReader::readUInt()
{
    return uint(readInt());
}

double LegacyStreamReader::readReal()
{
    const quint8 b = takeByte();
    const double sign = (b & 0x80) ? -1.0 : 1.0;
    if (!(b & 0x40))
        return sign * (b & 0x3F);
    if ((b & 0x60) == 0x40) {
        const unsigned n = (b & 3) * 256u + takeByte();
        return sign * n / legacydetail::powersOfTen[(b / 4) & 7];
    }
    const unsigned high = takeByte();
    const unsigned middle = takeByte();
    if ((b & 0x70) == 0x60)
        return sign * (high * 256 + middle) / legacydetail::powersOfTen[b & 0x0F];
    const unsigned low = takeByte();
    return sign * ((high << 16) | (middle << 8) | low) / legacydetail::powersOfTen[b & 0x0F];
}

bool LegacyStreamReader::readTagWithValue(int &tag, int &value)
{
    tag = readInt();
    if (tag > 0)
        value = readInt();
    return tag != 0 && !failed_;
}

int LegacyStreamReader::readTag(int &size)
{
    const int tag = readInt();
    if (tag > 0)
        size = readInt();
    return failed_ ? 0 : tag;
}

bool LegacyStreamReader::readBool()
{
    return takeByte() != 0;
}

uchar LegacyStreamReader::readByte()
{
    return takeByte();
}

QString LegacyStreamReader::readString()
{
    QString text;
    if (failed_)
        return text;
    *stream_ >> text;
    return ok() ? text : QString();
}

QImage LegacyStreamReader::readImage()
{
    QImage image;
    QString error;
    if (!failed_ && !readStreamImage(stream_->device(), stream_->version(),
                                     stream_->byteOrder() == QDataStream::BigEndian, image, error))
        fail(error);
    return image;
}

QPointF LegacyStreamReader::readPoint()
{
    const double x = readReal();
    return QPointF(x, readReal());
}

QRectF LegacyStreamReader::readRect()
{
    const double x = readReal();
    const double y = readReal();
    const double width = readReal();
    return QRectF(x, y, width, readReal());
}

QColor LegacyStreamReader::readColor()
{
    return QColor(QRgb(readUInt() | 0xFF000000u));
}

mvObject LegacyStreamReader::readObject()
{
    if (depth_ >= maxDepth) {
        fail(QStringLiteral("objects nested too deeply"));
        return mvObject();
    }
    const legacydetail::DepthGuard guard(depth_);
    mvObject object;
    int tag = 0;
    int size = 0;
    while (readTagWithValue(tag, size)) {
        if (tag == -2) {
            const int type = readInt();
            if (object.isNull() || object.impl()->isReleased()) {
                if (!mvModel::instance()->createObject(type, object))
                    return mvObject();
            }
        } else if (tag == -3) {
            if (!object.isNull())
                object.impl()->readLegacy(*this);
        } else if (tag == -1) {
            readUInt();
        } else if (tag < 0) {
            fail(QStringLiteral("an unknown object attribute %1").arg(tag));
        }
    }
    return object;
}

QBrush LegacyStreamReader::readBrush()
{
    QColor color(Qt::black);
    int style = Qt::SolidPattern;
    int tag = 0;
    int size = 0;
    while (readTagWithValue(tag, size)) {
        if (tag == -65)
            color = readColor();
        else if (tag == -9)
            style = readInt();
    }
    const bool plain = style >= Qt::NoBrush && style <= Qt::DiagCrossPattern;
    return QBrush(color, plain ? Qt::BrushStyle(style) : Qt::SolidPattern);
}

QPen LegacyStreamReader::readPen()
{
    QPen pen;
    int tag = 0;
    int size = 0;
    while (readTagWithValue(tag, size)) {
        switch (tag) {
        case -81: {
            const double width = readReal();
            if (width >= 0)
                pen.setWidthF(width);
            break;
        }
        case -67:
            pen.setBrush(readBrush());
            break;
        case -14:
            pen.setCosmetic(readInt() != 0);
            break;
        case -13:
            pen.setMiterLimit(readInt());
            break;
        case -11: {
            const int join = readInt();
            if (join == Qt::MiterJoin || join == Qt::BevelJoin || join == Qt::RoundJoin)
                pen.setJoinStyle(Qt::PenJoinStyle(join));
            break;
        }
        case -10: {
            const int cap = readInt();
            if (cap == Qt::FlatCap || cap == Qt::SquareCap || cap == Qt::RoundCap)
                pen.setCapStyle(Qt::PenCapStyle(cap));
            break;
        }
        case -9: {
            const int style = readInt();
            if (style >= Qt::NoPen && style <= Qt::DashDotDotLine)
                pen.setStyle(Qt::PenStyle(style));
            break;
        }
        default:
            break;
        }
    }
    return pen;
}

QTransform LegacyStreamReader::readTransform()
{
    double m[6] = {1, 0, 0, 1, 0, 0};
    int tag = 0;
    int size = 0;
    while (readTagWithValue(tag, size)) {
        if (tag <= -24 && tag >= -29)
            m[-24 - tag] = readReal();
    }
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

mvObject readLegacyObject(LegacyStreamReader &reader)
{
    return reader.readObject();
}
