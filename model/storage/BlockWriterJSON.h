#pragma once

#include "model/storage/BlockWriter.h"
#include "model/storage/JsonTextEmitter.h"

#include <QHash>

class ObjectImpl;
class QTextStream;

// The block writer of the JSON form (XQJ packages, JSON clipboard data). Every tag becomes
// a key spelled as the tag's name, a block an object, an array block an array. Integers
// print as integers, other reals in fixed notation; shared objects are written in full once
// and as their id string afterwards. The output is valid JSON whatever the call order of
// a balanced caller, and the same input always gives the same text.
class BlockWriterJSON : public BlockWriter {
public:
    // Reference ids of shared objects, made by the reference pre-pass of a package save.
    using ReferenceIds = QHash<const ObjectImpl *, QString>;

    BlockWriterJSON(QTextStream *stream, const ReferenceIds &referenceIds, StorageInfo *context,
                    ProgressNotifier *progress = nullptr, bool pretty = false);

    // Writes what is still held back; call once after the last endBlock.
    void flush();

    void writeRawBytes(const QByteArray &bytes) override;
    void writeRawInt(int value) override;
    void writeRawFloat(float value) override;
    void writeRawString(const QString &text) override;
    void writeVariant(const QString &name, const QVariant &value) override;
    void writeVariantMap(int tag, const QVariant &value) override;
    // kind != 0: the value is a text to quote; 0: written bare.
    void writeKeyValue(const QString &key, const QString &value, int kind) override;

    void writeColor(int tag, const QColor &value, const QColor &defaultValue) override;
    void writePoint(int tag, const QPointF &value, const QPointF &defaultValue) override;
    void writeRect(int tag, const QRectF &value, const QRectF &defaultValue) override;
    void writeString(int tag, const QString &value, const QString &defaultValue) override;
    void writeBytes(int tag, const QByteArray &value) override;
    void writeBool(int tag, bool value, bool defaultValue) override;
    void writeChar(int tag, char value, char defaultValue) override;
    void writeUChar(int tag, uchar value, uchar defaultValue) override;
    void writeInt64(int tag, qint64 value, qint64 defaultValue) override;
    void writeUInt(int tag, uint value, uint defaultValue) override;
    void writeInt(int tag, int value, int defaultValue) override;
    void writeReal(int tag, double value, double defaultValue) override;

    void writeInt64Always(int tag, qint64 value) override;
    void writeUIntAlways(int tag, uint value) override;
    void writeIntAlways(int tag, int value) override;
    void writeRealAlways(int tag, double value) override;
    void writeBoolAlways(int tag, bool value) override;
    void writePointAlways(int tag, const QPointF &value) override;
    void writeColorAlways(int tag, const QColor &value) override;
    void writeStringAlways(int tag, const QString &value) override;
    void writeBytesAlways(int tag, const QByteArray &value) override;

    void writeData(int tag, const char *data, int length) override;
    // A solid black brush is what readers start from, so it is left out unless forced.
    void writeBrush(int tag, const QBrush &brush, bool force) override;
    void writeImage(int tag, const QImage &image) override;
    void writeObject(int tag, const mvObject &object) override;

    void beginBlock(int tag) override;
    void endBlock() override;
    bool beginArray(int tag, int count) override;
    void endArray() override;
    // "href" with the index as text, which the JSON readers resolve among objects read.
    void writeHref(int index) override;

    bool isPretty() const override;
    void setOption(uchar option) override;
    bool option() const override;

    // The text other members use to refer to the object: its "id" attribute, else the
    // id given for it when the writer was made; empty when it has neither.
    QString referenceId(const ObjectImpl &object) const;

protected:
    int brushStyleDefault() const override;

private:
    void writeTagged(int tag, const QString &value, bool quoted);
    void writeVariantEntry(const QString &key, const QVariant &value);
    void writeVariantScalar(const QString &key, const QString &text);
    int realDecimals() const;
    void writeReference(int tag, const mvObject &object);

    jsonio::JsonTextEmitter m_emitter;
    ReferenceIds m_referenceIds;
    bool m_option = true;
};
