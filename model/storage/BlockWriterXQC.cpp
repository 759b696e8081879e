#include "model/storage/BlockWriterXQC.h"

#include "model/storage/BlockTags.h"
#include "model/storage/ObjectBlocks.h"
#include "model/storage/StorageInfo.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace xqcwriterdetail {

constexpr int lengthSlot = xqc::maxNumberBytes;

} // namespace xqcwriterdetail

BlockWriterXQC::BlockWriterXQC(QDataStream *stream, StorageInfo *context, ProgressNotifier *progress,
                               bool ownsStream)
    : BlockWriter(context, progress, kindBinary), stream_(stream), ownsStream_(ownsStream),
      bigEndian_(stream->byteOrder() == QDataStream::BigEndian), streamVersion_(stream->version()),
      out_(&ownBuffer_)
{
    if (context && context->formatKind == StorageInfo::formatBinary)
        addFlags(paletteIndices);
}

BlockWriterXQC::BlockWriterXQC(QByteArray *bytes, StorageInfo *context, ProgressNotifier *progress)
    : BlockWriter(context, progress, kindBinary), streamVersion_(QDataStream().version()), out_(bytes),
      used_(bytes->size())
{
    if (context && context->formatKind == StorageInfo::formatBinary)
        addFlags(paletteIndices);
}

BlockWriterXQC::~BlockWriterXQC()
{
    // Blocks left open lose their content; nothing unwritten reaches the output.
    if (!openBlocks_.empty()) {
        used_ = openBlocks_.front();
        openBlocks_.clear();
    }
    flushTop();
    if (ownsStream_)
        delete stream_;
}

void BlockWriterXQC::grow(int count)
{
    // A byte array holds less than 2 GB; past that there is no room, as for any allocation.
    constexpr qint64 limit = std::numeric_limits<int>::max() - 64;
    const qint64 needed = qint64(used_) + count;
    if (needed > limit)
        throw std::bad_alloc();
    out_->resize(int(std::min(std::max<qint64>({needed, 2 * qint64(capacity_), 4096}), limit)));
    base_ = out_->data();
    capacity_ = out_->size();
}

void BlockWriterXQC::flushTop()
{
    if (!openBlocks_.empty())
        return;
    if (stream_) {
        if (used_ > 0)
            stream_->writeRawData(base_, used_);
        used_ = 0;
    } else if (capacity_ > used_) {
        // Shrinking keeps the allocation, so the next item grows in place.
        out_->resize(used_);
        capacity_ = used_;
    }
}

void BlockWriterXQC::putBytes(const char *bytes, int count)
{
    std::memcpy(room(count), bytes, size_t(count));
    used_ += count;
}

void BlockWriterXQC::putInt(int value)
{
    used_ += xqc::encodeCompactInt(room(xqc::maxNumberBytes), value);
}

void BlockWriterXQC::putReal(double value)
{
    used_ += reals_.encode(room(xqc::maxNumberBytes), value);
}

void BlockWriterXQC::putUInt32(quint32 value)
{
    char *out = room(4);
    for (int i = 0; i < 4; ++i)
        out[i] = char(value >> (bigEndian_ ? 24 - 8 * i : 8 * i));
    used_ += 4;
}

// As QDataStream writes them: byte length (0xFFFFFFFF for a null text), then UTF-16.
void BlockWriterXQC::putQString(const QString &text)
{
    if (text.isNull()) {
        putUInt32(0xFFFFFFFF);
        return;
    }
    const int units = text.size();
    putUInt32(quint32(units) * 2);
    char *out = room(2 * units);
    const ushort *utf16 = text.utf16();
    const int high = bigEndian_ ? 0 : 1;
    for (int i = 0; i < units; ++i) {
        out[2 * i + high] = char(utf16[i] >> 8);
        out[2 * i + 1 - high] = char(utf16[i] & 0xFF);
    }
    used_ += 2 * units;
}

void BlockWriterXQC::putQByteArray(const QByteArray &bytes)
{
    if (bytes.isNull()) {
        putUInt32(0xFFFFFFFF);
        return;
    }
    putUInt32(quint32(bytes.size()));
    putBytes(bytes.constData(), bytes.size());
}

void BlockWriterXQC::useContextPrecision()
{
    if (context() && int(context()->precision) != reals_.digits())
        reals_.setDigits(int(context()->precision));
}

void BlockWriterXQC::writeRawBytes(const QByteArray &bytes)
{
    putQByteArray(bytes);
    flushTop();
}

void BlockWriterXQC::writeRawInt(int value)
{
    putInt(value);
    flushTop();
}

void BlockWriterXQC::writeRawFloat(float value)
{
    putReal(value);
    flushTop();
}

void BlockWriterXQC::writeRawString(const QString &text)
{
    putQByteArray(text.toUtf8());
    flushTop();
}

void BlockWriterXQC::writeVariant(const QString &name, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return;
    const int type = value.userType();
    const bool isMap = type == QMetaType::QVariantMap || type == QMetaType::QVariantHash;
    const bool isList = type == QMetaType::QVariantList || type == QMetaType::QStringList;
    if (isMap || isList) {
        const QVariantMap map = isMap ? value.toMap() : QVariantMap();
        const QVariantList list = isList ? value.toList() : QVariantList();
        if (map.isEmpty() && list.isEmpty())
            return;
        if (!name.isEmpty())
            writeStringAlways(tagKey, name);
        if (isMap) {
            beginBlock(tagDict);
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                writeVariant(it.key(), it.value());
            endBlock();
        } else {
            beginArray(tagArray, list.size());
            for (const QVariant &item : list)
                writeVariant(QString(), item);
            endArray();
        }
        return;
    }
    const QString text = value.toString();
    if (!name.isEmpty())
        writeStringAlways(tagKey, name);
    bool isInteger = false;
    bool isReal = false;
    const int integer = text.toInt(&isInteger);
    const double real = isInteger ? 0.0 : text.toDouble(&isReal);
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        writeBoolAlways(tagBool, text == QLatin1String("true"));
    else if (isInteger)
        writeIntAlways(tagInteger, integer);
    else if (isReal)
        writeRealAlways(tagReal, real);
    else
        writeStringAlways(tagString, text);
}

void BlockWriterXQC::writeVariantMap(int tag, const QVariant &value)
{
    const int type = value.userType();
    if (type != QMetaType::QVariantMap && type != QMetaType::QVariantHash)
        return;
    const QVariantMap map = value.toMap();
    beginBlock(tag);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        writeVariant(it.key(), it.value());
    endBlock();
}

void BlockWriterXQC::writeKeyValue(const QString &, const QString &, int)
{
}

void BlockWriterXQC::writeColor(int tag, const QColor &value, const QColor &defaultValue)
{
    if (value != defaultValue)
        writeColorAlways(tag, value);
}

void BlockWriterXQC::writePoint(int tag, const QPointF &value, const QPointF &defaultValue)
{
    if (value != defaultValue)
        writePointAlways(tag, value);
}

void BlockWriterXQC::writeRect(int tag, const QRectF &value, const QRectF &defaultValue)
{
    if (value == defaultValue)
        return;
    putInt(tag);
    putReal(value.left());
    putReal(value.top());
    putReal(value.width());
    putReal(value.height());
    flushTop();
}

void BlockWriterXQC::writeString(int tag, const QString &value, const QString &defaultValue)
{
    if (!value.isEmpty() && value != defaultValue)
        writeStringAlways(tag, value);
}

void BlockWriterXQC::writeBytes(int tag, const QByteArray &value)
{
    if (!value.isEmpty())
        writeBytesAlways(tag, value);
}

void BlockWriterXQC::writeBool(int tag, bool value, bool defaultValue)
{
    if (uchar(value) != uchar(defaultValue))
        writeBoolAlways(tag, value);
}

void BlockWriterXQC::writeChar(int tag, char value, char defaultValue)
{
    writeUChar(tag, uchar(value), uchar(defaultValue));
}

void BlockWriterXQC::writeUChar(int tag, uchar value, uchar defaultValue)
{
    if (value == defaultValue)
        return;
    putInt(tag);
    const char byte = char(value);
    putBytes(&byte, 1);
    flushTop();
}

void BlockWriterXQC::writeInt64(int tag, qint64 value, qint64 defaultValue)
{
    if (value != defaultValue || defaultValue == -1)
        writeInt64Always(tag, value);
}

void BlockWriterXQC::writeUInt(int tag, uint value, uint defaultValue)
{
    if (value != defaultValue || defaultValue == uint(-1))
        writeUIntAlways(tag, value);
}

void BlockWriterXQC::writeInt(int tag, int value, int defaultValue)
{
    if (value != defaultValue || defaultValue == -1)
        writeIntAlways(tag, value);
}

void BlockWriterXQC::writeReal(int tag, double value, double defaultValue)
{
    // NaN on either side compares unequal, so it is written.
    if (!(value == defaultValue) || defaultValue == -1)
        writeRealAlways(tag, value);
}

void BlockWriterXQC::writeInt64Always(int tag, qint64 value)
{
    putInt(tag);
    putInt(int(quint64(value) & 0xFFFFFFFF));
    putInt(int(quint64(value) >> 32));
    flushTop();
}

void BlockWriterXQC::writeUIntAlways(int tag, uint value)
{
    writeIntAlways(tag, int(value));
}

void BlockWriterXQC::writeIntAlways(int tag, int value)
{
    putInt(tag);
    putInt(value);
    flushTop();
}

void BlockWriterXQC::writeRealAlways(int tag, double value)
{
    useContextPrecision();
    putInt(tag);
    putReal(value);
    flushTop();
}

void BlockWriterXQC::writeBoolAlways(int tag, bool value)
{
    writeIntAlways(tag, value ? 1 : 0);
}

void BlockWriterXQC::writePointAlways(int tag, const QPointF &value)
{
    putInt(tag);
    putReal(value.x());
    putReal(value.y());
    flushTop();
}

void BlockWriterXQC::writeColorAlways(int tag, const QColor &value)
{
    writeIntAlways(tag, int(value.rgba()));
}

void BlockWriterXQC::writeStringAlways(int tag, const QString &value)
{
    putInt(tag);
    putQString(value);
    flushTop();
}

void BlockWriterXQC::writeBytesAlways(int tag, const QByteArray &value)
{
    putInt(tag);
    putQByteArray(value);
    flushTop();
}

void BlockWriterXQC::writeData(int tag, const char *data, int length)
{
    if (length <= 0)
        return;
    putInt(tag);
    putInt(length);
    putBytes(data, length);
    flushTop();
}

void BlockWriterXQC::writeImage(int tag, const QImage &image)
{
    QByteArray bytes;
    {
        QDataStream imageStream(&bytes, QIODevice::WriteOnly);
        imageStream.setVersion(streamVersion_);
        imageStream.setByteOrder(bigEndian_ ? QDataStream::BigEndian : QDataStream::LittleEndian);
        imageStream << image;
    }
    beginBlock(tag);
    putBytes(bytes.constData(), bytes.size());
    endBlock();
}

void BlockWriterXQC::writeObject(int tag, const mvObject &object)
{
    writeObjectBlock(object, tag, *this);
}

void BlockWriterXQC::beginBlock(int tag)
{
    if (tag > 0)
        putInt(tag);
    room(xqcwriterdetail::lengthSlot);
    openBlocks_.push_back(used_);
    used_ += xqcwriterdetail::lengthSlot;
}

void BlockWriterXQC::endBlock()
{
    if (openBlocks_.empty())
        return;
    const int slot = openBlocks_.back();
    openBlocks_.pop_back();
    const int bodyStart = slot + xqcwriterdetail::lengthSlot;
    const int bodyLength = used_ - bodyStart;
    char length[xqc::maxNumberBytes];
    const int lengthBytes = xqc::encodeCompactInt(length, bodyLength);
    if (lengthBytes < xqcwriterdetail::lengthSlot)
        std::memmove(base_ + slot + lengthBytes, base_ + bodyStart, size_t(bodyLength));
    std::memcpy(base_ + slot, length, size_t(lengthBytes));
    used_ = slot + lengthBytes + bodyLength;
    flushTop();
}

bool BlockWriterXQC::beginArray(int tag, int count)
{
    if (count == 0)
        return false;
    beginBlock(tag);
    putInt(count);
    return true;
}

void BlockWriterXQC::endArray()
{
    endBlock();
}

void BlockWriterXQC::writeHref(int index)
{
    writeIntAlways(tagHref, index);
}
