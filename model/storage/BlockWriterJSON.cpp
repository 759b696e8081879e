#include "model/storage/BlockWriterJSON.h"

#include "model/core/Object.h"
#include "model/storage/BlockTags.h"
#include "model/storage/JsonValueText.h"
#include "model/storage/ObjectBlocks.h"
#include "model/storage/StorageInfo.h"

#include <QBrush>
#include <QBuffer>
#include <QImage>
#include <QTextStream>
#include <QVariant>

#include <cmath>

namespace jsonio {

// The JSON writer's "always" marker among defaults.
constexpr int kForceWriteDefault = 0xFFFFFF;
constexpr double kRealTolerance = 1e-6;

QString tagKey(int tag) { return tag == 0 ? QString() : blockTagName(tag); }

} // namespace jsonio

BlockWriterJSON::BlockWriterJSON(QTextStream *stream, const ReferenceIds &referenceIds, StorageInfo *context,
                                 ProgressNotifier *progress, bool pretty)
    : BlockWriter(context, progress, kindJson), m_emitter(stream, pretty), m_referenceIds(referenceIds)
{
    stream->setCodec("UTF-8");
}

void BlockWriterJSON::flush() { m_emitter.flush(); }

void BlockWriterJSON::writeRawBytes(const QByteArray &bytes) { writeKeyValue(QString(), jsonio::hexText(bytes), 1); }

void BlockWriterJSON::writeRawInt(int value) { writeKeyValue(QString(), QString::number(value), 0); }

void BlockWriterJSON::writeRawFloat(float value)
{
    writeKeyValue(QString(), jsonio::realText(value, realDecimals()), 0);
}

void BlockWriterJSON::writeRawString(const QString &text) { writeKeyValue(QString(), text, 1); }

void BlockWriterJSON::writeVariant(const QString &name, const QVariant &value) { writeVariantEntry(name, value); }

void BlockWriterJSON::writeVariantMap(int tag, const QVariant &value)
{
    if (!value.canConvert<QVariantMap>())
        return;
    const QVariantMap map = value.toMap();
    if (map.isEmpty())
        return;
    m_emitter.openObject(jsonio::tagKey(tag));
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
        writeVariantEntry(entry.key(), entry.value());
    m_emitter.closeObject();
}

void BlockWriterJSON::writeKeyValue(const QString &key, const QString &value, int kind)
{
    m_emitter.keyValue(key, value, kind != 0);
}

void BlockWriterJSON::writeColor(int tag, const QColor &value, const QColor &defaultValue)
{
    if (value != defaultValue)
        writeColorAlways(tag, value);
}

void BlockWriterJSON::writePoint(int tag, const QPointF &value, const QPointF &defaultValue)
{
    if (value != defaultValue) // fuzzy in Qt 5
        writePointAlways(tag, value);
}

void BlockWriterJSON::writeRect(int tag, const QRectF &value, const QRectF &defaultValue)
{
    if (value != defaultValue) // fuzzy in Qt 5
        writeTagged(tag, jsonio::rectText(value), true);
}

void BlockWriterJSON::writeString(int tag, const QString &value, const QString &defaultValue)
{
    if (!value.isEmpty() && value != defaultValue)
        writeStringAlways(tag, value);
}

void BlockWriterJSON::writeBytes(int tag, const QByteArray &value)
{
    if (!value.isEmpty())
        writeBytesAlways(tag, value);
}

void BlockWriterJSON::writeBool(int tag, bool value, bool defaultValue)
{
    if (value != defaultValue)
        writeBoolAlways(tag, value);
}

void BlockWriterJSON::writeChar(int tag, char value, char defaultValue)
{
    if (value != defaultValue)
        writeTagged(tag, QString(QChar(static_cast<uchar>(value))), true);
}

void BlockWriterJSON::writeUChar(int tag, uchar value, uchar defaultValue)
{
    if (value != defaultValue)
        writeTagged(tag, QString(QChar(value)), true);
}

void BlockWriterJSON::writeInt64(int tag, qint64 value, qint64 defaultValue)
{
    if (value != defaultValue || defaultValue == jsonio::kForceWriteDefault)
        writeInt64Always(tag, value);
}

void BlockWriterJSON::writeUInt(int tag, uint value, uint defaultValue)
{
    if (value != defaultValue || defaultValue == static_cast<uint>(jsonio::kForceWriteDefault))
        writeUIntAlways(tag, value);
}

void BlockWriterJSON::writeInt(int tag, int value, int defaultValue)
{
    if (tag == tagElementDataType || (tag == tagObjectType && value == 0))
        return;
    if (value != defaultValue || defaultValue == jsonio::kForceWriteDefault)
        writeIntAlways(tag, value);
}

void BlockWriterJSON::writeReal(int tag, double value, double defaultValue)
{
    const bool forced = defaultValue == jsonio::kForceWriteDefault;
    if (forced || !(std::fabs(value - defaultValue) <= jsonio::kRealTolerance))
        writeRealAlways(tag, value);
}

void BlockWriterJSON::writeInt64Always(int tag, qint64 value)
{
    writeTagged(tag, QString::number(static_cast<quint64>(value)), false);
}

void BlockWriterJSON::writeUIntAlways(int tag, uint value) { writeTagged(tag, QString::number(value), false); }

void BlockWriterJSON::writeIntAlways(int tag, int value) { writeTagged(tag, QString::number(value), false); }

void BlockWriterJSON::writeRealAlways(int tag, double value)
{
    writeTagged(tag, jsonio::realText(value, realDecimals()), false);
}

void BlockWriterJSON::writeBoolAlways(int tag, bool value)
{
    writeTagged(tag, value ? QStringLiteral("true") : QStringLiteral("false"), false);
}

void BlockWriterJSON::writePointAlways(int tag, const QPointF &value)
{
    writeTagged(tag, jsonio::pointText(value), true);
}

void BlockWriterJSON::writeColorAlways(int tag, const QColor &value)
{
    writeTagged(tag, jsonio::colorText(value), true);
}

void BlockWriterJSON::writeStringAlways(int tag, const QString &value) { writeTagged(tag, value, true); }

void BlockWriterJSON::writeBytesAlways(int tag, const QByteArray &value)
{
    // Invalid UTF-8 becomes replacement characters, so the text stays valid JSON.
    writeTagged(tag, QString::fromUtf8(value), true);
}

void BlockWriterJSON::writeData(int tag, const char *data, int length)
{
    if (data && length > 0)
        writeTagged(tag, jsonio::hexText(QByteArray::fromRawData(data, length)), true);
}

void BlockWriterJSON::writeBrush(int tag, const QBrush &brush, bool force)
{
    if (!force && brush.style() == Qt::SolidPattern && brush.color() == QColor(Qt::black))
        return;
    BlockWriter::writeBrush(tag, brush, force);
}

void BlockWriterJSON::writeImage(int tag, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    beginBlock(tag);
    writeTagged(tagPNG, jsonio::hexText(png), true);
    endBlock();
}

void BlockWriterJSON::writeObject(int tag, const mvObject &object)
{
    if (object.isNull() || object.isReleased())
        return;
    if (context() && context()->writtenObjects.contains(object.impl()))
        writeReference(tag, object);
    else
        writeObjectBlock(object, tag, *this);
}

void BlockWriterJSON::beginBlock(int tag) { m_emitter.openObject(jsonio::tagKey(tag)); }

void BlockWriterJSON::endBlock() { m_emitter.closeObject(); }

bool BlockWriterJSON::beginArray(int tag, int count)
{
    if (count <= 0)
        return false;
    m_emitter.openArray(jsonio::tagKey(tag));
    return true;
}

void BlockWriterJSON::endArray() { m_emitter.closeArray(); }

void BlockWriterJSON::writeHref(int index) { writeTagged(tagHref, QString::number(index), true); }

bool BlockWriterJSON::isPretty() const { return m_emitter.isPretty(); }

void BlockWriterJSON::setOption(uchar option) { m_option = option != 0; }

bool BlockWriterJSON::option() const { return m_option; }

int BlockWriterJSON::brushStyleDefault() const { return Qt::SolidPattern; }

void BlockWriterJSON::writeTagged(int tag, const QString &value, bool quoted)
{
    m_emitter.keyValue(jsonio::tagKey(tag), value, quoted);
}

void BlockWriterJSON::writeVariantEntry(const QString &key, const QVariant &value)
{
    if (value.isNull())
        return;
    if (value.type() == QVariant::Map || value.type() == QVariant::Hash) {
        const QVariantMap map = value.toMap();
        if (map.isEmpty())
            return;
        m_emitter.openObject(key);
        for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
            writeVariantEntry(entry.key(), entry.value());
        m_emitter.closeObject();
    } else if (value.type() == QVariant::List || value.type() == QVariant::StringList) {
        const QVariantList list = value.toList();
        if (list.isEmpty())
            return;
        m_emitter.openArray(key);
        for (const QVariant &element : list)
            writeVariantEntry(QString(), element);
        m_emitter.closeArray();
    } else {
        writeVariantScalar(key, value.toString());
    }
}

void BlockWriterJSON::writeVariantScalar(const QString &key, const QString &text)
{
    if (text == QLatin1String("true") || text == QLatin1String("false") || jsonio::isJsonInteger(text))
        m_emitter.keyValue(key, text, false);
    else if (jsonio::isJsonFractionalNumber(text))
        m_emitter.keyValue(key, jsonio::realText(text.toDouble(), realDecimals()), false);
    else
        m_emitter.keyValue(key, text, true);
}

int BlockWriterJSON::realDecimals() const
{
    return jsonio::realDecimals(context() ? context()->precision : 0.0);
}

QString BlockWriterJSON::referenceId(const ObjectImpl &object) const
{
    QString id;
    if (object.getAttribute(QStringLiteral("id"), id) && !id.isEmpty())
        return id;
    return m_referenceIds.value(&object);
}

// An object without an id text is referred to by its place in the stream, as the compact
// form does, so that a second use of it is never lost.
void BlockWriterJSON::writeReference(int tag, const mvObject &object)
{
    const QString id = referenceId(*object.impl());
    if (id.isEmpty()) {
        beginBlock(tag);
        writeHref(context()->writtenObjects.value(object.impl()));
        endBlock();
    } else if (tag == noBlockTag) {
        writeRawString(id);
    } else {
        writeString(tag, id, QString());
    }
}
