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

BlockWriterXQC::BlockWriterXQC(QDataStream *stream, StorageInfo *context, ProgressNotifier *progress,
                               bool ownsStream)
    : BlockWriter(context, progress, kindBinary), stream_(stream), ownsStream_(ownsStream),
      bigEndian_(stream->byteOrder() == QDataStream::BigEndian), out_(&top_)
{
    if (context && context->formatKind == StorageInfo::formatBinary)
        addFlags(paletteIndices);
}

BlockWriterXQC::BlockWriterXQC(QByteArray *bytes, StorageInfo *context, ProgressNotifier *progress)
    : BlockWriterXQC(new QDataStream(bytes, QIODevice::WriteOnly), context, progress, true)
{
}

BlockWriterXQC::~BlockWriterXQC()
{
    flushTop();
    if (ownsStream_)
        delete stream_;
}

void BlockWriterXQC::flushTop()
{
    if (depth_ == 0 && !top_.empty()) {
        stream_->writeRawData(top_.data(), static_cast<int>(top_.size()));
        top_.clear();
    }
}

void BlockWriterXQC::putInt(int value)
{
    xqc::appendCompactInt(*out_, value);
}

void BlockWriterXQC::putReal(double value)
{
    reals_.append(*out_, value);
}

void BlockWriterXQC::putUInt32(quint32 value)
{
    const char big[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    const char little[4] = {big[3], big[2], big[1], big[0]};
    out_->append(bigEndian_ ? big : little, 4);
}

// As QDataStream writes them: byte length (0xFFFFFFFF for a null text), then UTF-16.
void BlockWriterXQC::putQString(const QString &text)
{
    if (text.isNull()) {
        putUInt32(0xFFFFFFFF);
        return;
    }
    putUInt32(quint32(text.size()) * 2);
    for (const QChar c : text) {
        const ushort unit = c.unicode();
        const char big[2] = {char(unit >> 8), char(unit & 0xFF)};
        const char little[2] = {big[1], big[0]};
        out_->append(bigEndian_ ? big : little, 2);
    }
}

void BlockWriterXQC::putQByteArray(const QByteArray &bytes)
{
    if (bytes.isNull()) {
        putUInt32(0xFFFFFFFF);
        return;
    }
    putUInt32(quint32(bytes.size()));
    out_->append(bytes.constData(), static_cast<size_t>(bytes.size()));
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
    out_->push_back(char(value));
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
    out_->append(data, size_t(length));
    flushTop();
}

void BlockWriterXQC::writeImage(int tag, const QImage &image)
{
    QByteArray bytes;
    {
        QDataStream imageStream(&bytes, QIODevice::WriteOnly);
        imageStream.setVersion(stream_->version());
        imageStream.setByteOrder(stream_->byteOrder());
        imageStream << image;
    }
    beginBlock(tag);
    out_->append(bytes.constData(), size_t(bytes.size()));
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
    if (pool_.size() <= size_t(depth_))
        pool_.emplace_back();
    out_ = &pool_[size_t(depth_)];
    out_->clear();
    ++depth_;
}

void BlockWriterXQC::endBlock()
{
    if (depth_ == 0)
        return;
    --depth_;
    const std::string &body = pool_[size_t(depth_)];
    out_ = depth_ == 0 ? &top_ : &pool_[size_t(depth_ - 1)];
    putInt(int(body.size()));
    out_->append(body);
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
