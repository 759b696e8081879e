#include "model/storage/BlockReaderXQC.h"

#include "model/storage/BlockTags.h"
#include "model/storage/StreamImages.h"
#include "model/storage/XqcNumbers.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QVariant>

namespace xqcreaderdetail {

// The input as bytes: a buffer's own array (no copy), anything else read whole.
QByteArray deviceBytes(QIODevice *device, std::size_t &start)
{
    start = 0;
    if (!device)
        return QByteArray();
    if (auto *buffer = qobject_cast<QBuffer *>(device)) {
        start = std::size_t(buffer->pos());
        return buffer->data();
    }
    return device->readAll();
}

} // namespace xqcreaderdetail

BlockReaderXQC::BlockReaderXQC(QDataStream *stream, StorageInfo *context)
    : BlockReader(context), stream_(stream), bigEndian_(stream->byteOrder() == QDataStream::BigEndian),
      streamVersion_(stream->version())
{
    bytes_ = xqcreaderdetail::deviceBytes(stream->device(), deviceStart_);
    const std::size_t total = std::size_t(bytes_.size());
    deviceStart_ = std::min(deviceStart_, total);
    data_ = reinterpret_cast<const unsigned char *>(bytes_.constData()) + deviceStart_;
    size_ = total - deviceStart_;
    end_ = size_;
}

BlockReaderXQC::BlockReaderXQC(const QByteArray &bytes, StorageInfo *context)
    : BlockReader(context), bytes_(bytes), streamVersion_(QDataStream().version())
{
    data_ = reinterpret_cast<const unsigned char *>(bytes_.constData());
    size_ = std::size_t(bytes_.size());
    end_ = size_;
}

BlockReaderXQC::~BlockReaderXQC()
{
    QIODevice *device = stream_ ? stream_->device() : nullptr;
    if (device && !device->isSequential()) {
        const bool buffered = qobject_cast<QBuffer *>(device) != nullptr;
        const qint64 origin = buffered ? qint64(deviceStart_) : device->pos() - qint64(size_);
        device->seek(origin + qint64(pos_));
    }
}

void BlockReaderXQC::fail(const QString &reason)
{
    if (failed_)
        return;
    failed_ = true;
    addError(QStringLiteral("Malformed block data at byte %1: %2").arg(pos_).arg(reason));
}

const char *BlockReaderXQC::take(std::size_t count)
{
    if (failed_ || count > end_ - pos_) {
        fail(QStringLiteral("the data ends early"));
        return nullptr;
    }
    const char *bytes = reinterpret_cast<const char *>(data_ + pos_);
    pos_ += count;
    return bytes;
}

int BlockReaderXQC::takeInt()
{
    std::int32_t value = 0;
    if (failed_ || !xqc::readCompactInt(data_, end_, pos_, value)) {
        fail(QStringLiteral("the data ends early"));
        return 0;
    }
    return value;
}

float BlockReaderXQC::takeReal()
{
    float value = 0;
    if (failed_ || !xqc::readCompactReal(data_, end_, pos_, value)) {
        fail(QStringLiteral("the data ends early"));
        return 0;
    }
    return value;
}

bool BlockReaderXQC::takeUInt32(quint32 &value)
{
    const char *bytes = take(4);
    if (!bytes)
        return false;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    value = bigEndian_ ? (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3]
                       : (quint32(b[3]) << 24) | (quint32(b[2]) << 16) | (quint32(b[1]) << 8) | b[0];
    return true;
}

bool BlockReaderXQC::nextTag(int &tag)
{
    if (failed_ || pos_ >= end_)
        return false;
    tag = takeInt();
    setCurrentTag(tag);
    if (failed_)
        return false;
    if (pos_ >= end_) {
        fail(QStringLiteral("a tag without its value"));
        return false;
    }
    return true;
}

bool BlockReaderXQC::nextTagName(QString &name)
{
    if (failed_ || pos_ >= end_)
        return false;
    const int tag = takeInt();
    setCurrentTag(tag);
    name = blockTagName(tag);
    return !failed_ && pos_ < end_;
}

void BlockReaderXQC::readColor(QColor &value)
{
    value = QColor::fromRgba(QRgb(takeInt()));
}

void BlockReaderXQC::readPoint(QPointF &value)
{
    const double x = takeReal();
    value = QPointF(x, takeReal());
}

void BlockReaderXQC::readRect(QRectF &value)
{
    const double left = takeReal();
    const double top = takeReal();
    const double width = takeReal();
    value = QRectF(left, top, width, takeReal());
}

void BlockReaderXQC::readBytes(QByteArray &value)
{
    value = QByteArray();
    quint32 length = 0;
    if (!takeUInt32(length) || length == 0xFFFFFFFF)
        return;
    if (const char *bytes = take(length))
        value = QByteArray(bytes, int(length));
}

void BlockReaderXQC::readString(QString &value)
{
    value = QString();
    quint32 length = 0;
    if (!takeUInt32(length) || length == 0xFFFFFFFF)
        return;
    if (length % 2) {
        fail(QStringLiteral("a text of an odd number of bytes"));
        return;
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(take(length));
    if (!bytes)
        return;
    value.resize(int(length / 2));
    QChar *units = value.data();
    for (quint32 i = 0; i < length / 2; ++i) {
        const unsigned char hi = bigEndian_ ? bytes[2 * i] : bytes[2 * i + 1];
        const unsigned char lo = bigEndian_ ? bytes[2 * i + 1] : bytes[2 * i];
        units[i] = QChar(ushort((hi << 8) | lo));
    }
}

void BlockReaderXQC::readBool(bool &value)
{
    value = takeInt() != 0;
}

void BlockReaderXQC::readUInt64(quint64 &value)
{
    const quint64 low = quint32(takeInt());
    value = low | (quint64(quint32(takeInt())) << 32);
}

void BlockReaderXQC::readUShort(quint16 &value)
{
    value = quint16(takeInt());
}

void BlockReaderXQC::readShort(qint16 &value)
{
    value = qint16(takeInt());
}

void BlockReaderXQC::readUChar(uchar &value)
{
    const char *byte = take(1);
    value = byte ? uchar(*byte) : 0;
}

void BlockReaderXQC::readChar(char &value)
{
    const char *byte = take(1);
    value = byte ? *byte : 0;
}

void BlockReaderXQC::readUInt(uint &value)
{
    value = uint(takeInt());
}

void BlockReaderXQC::readInt(int &value)
{
    value = takeInt();
}

void BlockReaderXQC::readReal(double &value)
{
    value = takeReal();
}

void BlockReaderXQC::readText(QString &value)
{
    QByteArray bytes;
    readBytes(bytes);
    value = QString::fromUtf8(bytes);
}

void BlockReaderXQC::readImage(QImage &image)
{
    if (!beginBlock())
        return;
    QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data_ + pos_), int(end_ - pos_));
    QBuffer device(&body);
    device.open(QIODevice::ReadOnly);
    QString error;
    if (!readStreamImage(&device, streamVersion_, bigEndian_, image, error))
        addError(error);
    endBlock();
}

void BlockReaderXQC::readData(QByteArray &value)
{
    value = QByteArray();
    const int length = takeInt();
    if (length < 0) {
        fail(QStringLiteral("a negative byte count"));
        return;
    }
    if (const char *bytes = take(std::size_t(length)))
        value = QByteArray(bytes, length);
}

int BlockReaderXQC::rawInt()
{
    return takeInt();
}

bool BlockReaderXQC::beginBlock()
{
    if (failed_)
        return false;
    if (enclosingEnds_.size() >= std::size_t(maxDepth)) {
        fail(QStringLiteral("blocks nested too deeply"));
        return false;
    }
    const int length = takeInt();
    if (failed_)
        return false;
    if (length < 1) {
        if (length < 0)
            fail(QStringLiteral("a negative block length"));
        return false;
    }
    if (std::size_t(length) > end_ - pos_) {
        fail(QStringLiteral("a block runs past the end of its parent"));
        return false;
    }
    enclosingEnds_.push_back(end_);
    end_ = pos_ + std::size_t(length);
    return true;
}

void BlockReaderXQC::endBlock()
{
    if (enclosingEnds_.empty())
        return;
    if (pos_ < end_)
        pos_ = end_;
    end_ = enclosingEnds_.back();
    enclosingEnds_.pop_back();
}

bool BlockReaderXQC::atBlockEnd()
{
    return failed_ || pos_ >= end_;
}

int BlockReaderXQC::progress()
{
    return size_ == 0 ? 0 : int(pos_ * 100 / size_);
}

bool BlockReaderXQC::beginArray()
{
    if (!beginBlock())
        return false;
    takeInt();
    return true;
}

void BlockReaderXQC::endArray()
{
    endBlock();
}

bool BlockReaderXQC::readVariant(QVariant &value)
{
    int tag = 0;
    if (!nextTag(tag))
        return false;
    switch (tag) {
    case tagDict:
        return readVariantMap(value);
    case tagArray: {
        value = QVariant();
        if (!beginArray())
            return !failed_;
        QVariantList list;
        while (!hasErrors() && !atBlockEnd()) {
            QVariant item;
            if (!readVariant(item)) {
                fail(QStringLiteral("an array entry of unknown kind"));
                break;
            }
            list.append(item);
        }
        endArray();
        value = list;
        return !failed_;
    }
    case tagBool: {
        bool flag = false;
        readBool(flag);
        value = flag;
        return !failed_;
    }
    case tagReal: {
        double real = 0;
        readReal(real);
        value = real;
        return !failed_;
    }
    case tagInteger:
        value = takeInt();
        return !failed_;
    case tagString: {
        QString text;
        readString(text);
        value = text;
        return !failed_;
    }
    default:
        return false;
    }
}

bool BlockReaderXQC::readVariantMap(QVariant &value)
{
    value = QVariant();
    if (!beginBlock())
        return !failed_;
    QVariantMap map;
    int tag = 0;
    while (nextTag(tag)) {
        QString key;
        QVariant item;
        if (tag == tagKey)
            readString(key);
        if (tag != tagKey || !readVariant(item)) {
            // Leave the block so the enclosing reads stay in step.
            endBlock();
            return false;
        }
        map.insert(key, item);
    }
    endBlock();
    value = map;
    return !failed_;
}
