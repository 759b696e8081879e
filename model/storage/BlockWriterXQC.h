#pragma once

#include "model/storage/BlockWriter.h"
#include "model/storage/XqcNumbers.h"

#include <QDataStream>

#include <QByteArray>

#include <vector>

// The compact binary encoding of block trees (packages, history snapshots, clipboard
// block data, clones). A block is its tag as a compact integer (none for tags <= 0),
// its body length as a compact integer, and the body; an array's body starts with the
// element count.
//
// All open blocks share one buffer, kept for the writer's lifetime. A block reserves
// room for the longest length in front of its body; when it closes, the length goes
// there and only a body shorter than 1912 bytes (whose length takes fewer bytes) moves
// back. So every byte is written once and never copied into a parent, whatever the
// depth. Whatever lies outside blocks reaches the output as soon as it is complete.
class BlockWriterXQC : public BlockWriter {
public:
    // Writes to a stream the caller opened; deletes it with the writer when ownsStream.
    BlockWriterXQC(QDataStream *stream, StorageInfo *context, ProgressNotifier *progress = nullptr,
                   bool ownsStream = false);
    // Appends to the byte array directly.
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

    int depth() const { return int(openBlocks_.size()); }

private:
    void useContextPrecision();
    void putInt(int value);
    void putReal(double value);
    void putQString(const QString &text);
    void putQByteArray(const QByteArray &bytes);
    void putUInt32(quint32 value);
    void putBytes(const char *bytes, int count);
    // Room for count more bytes at the write position.
    char *room(int count)
    {
        if (count > capacity_ - used_)
            grow(count);
        return base_ + used_;
    }
    void grow(int count);
    // Outside blocks, a stream gets the buffered bytes once an operation is complete,
    // and a byte array is trimmed to what was written.
    void flushTop();

    QDataStream *stream_ = nullptr;
    bool ownsStream_ = false;
    bool bigEndian_ = true;
    int streamVersion_;
    xqc::RealEncoder reals_;
    // The byte array written to, or the buffer in front of the stream. Its size is the
    // capacity while blocks are open; used_ bytes of it are written.
    QByteArray ownBuffer_;
    QByteArray *out_;
    char *base_ = nullptr;
    int used_ = 0;
    int capacity_ = 0;
    // Where each open block's length slot begins in out_.
    std::vector<int> openBlocks_;
};
