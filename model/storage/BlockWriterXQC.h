#pragma once

#include "model/storage/BlockWriter.h"
#include "model/storage/XqcNumbers.h"

#include <QDataStream>

#include <string>
#include <vector>

class QByteArray;

// The compact binary encoding of block trees (packages, history snapshots, clipboard
// block data, clones). A block is its tag as a compact integer (none for tags <= 0),
// its body length as a compact integer, and the body; an array's body starts with the
// element count. Nested blocks are written into per-depth buffers kept for the writer's
// lifetime, so a large tree allocates one buffer per nesting level; each block's bytes
// are copied once into its parent. Everything outside blocks goes straight to the stream.
class BlockWriterXQC : public BlockWriter {
public:
    // Writes to a stream the caller opened; deletes it with the writer when ownsStream.
    BlockWriterXQC(QDataStream *stream, StorageInfo *context, ProgressNotifier *progress = nullptr,
                   bool ownsStream = false);
    // Appends to the byte array.
    BlockWriterXQC(QByteArray *bytes, StorageInfo *context, ProgressNotifier *progress = nullptr);
    ~BlockWriterXQC() override;

    void writeRawBytes(const QByteArray &bytes) override;
    void writeRawInt(int value) override;
    void writeRawFloat(float value) override;
    void writeRawString(const QString &text) override;
    void writeVariant(const QString &name, const QVariant &value) override;
    void writeVariantMap(int tag, const QVariant &value) override;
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
    void writeImage(int tag, const QImage &image) override;
    void writeObject(int tag, const mvObject &object) override;

    void beginBlock(int tag) override;
    void endBlock() override;
    bool beginArray(int tag, int count) override;
    void endArray() override;
    void writeHref(int index) override;

    int depth() const { return depth_; }

private:
    void useContextPrecision();
    void putInt(int value);
    void putReal(double value);
    void putQString(const QString &text);
    void putQByteArray(const QByteArray &bytes);
    void putUInt32(quint32 value);
    // Top-level bytes go to the stream as soon as an operation is complete.
    void flushTop();

    QDataStream *stream_;
    bool ownsStream_;
    bool bigEndian_;
    xqc::RealEncoder reals_;
    // out_ is the innermost open block's buffer, or top_ outside blocks.
    std::string top_;
    std::string *out_;
    std::vector<std::string> pool_;
    int depth_ = 0;
};
