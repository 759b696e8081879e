#pragma once

#include "model/storage/BlockReader.h"

#include <QDataStream>

#include <cstddef>
#include <vector>

// Reads the compact binary encoding that BlockWriterXQC writes. The input is untrusted:
// every number, text and count is bounded by the bytes left in its block, blocks nest
// at most maxDepth deep, and a block that runs past its parent or the input fails the
// read with a message in errors(); after that nextTag answers false and every block
// reads as ended, so no caller loops or reads past the data.
class BlockReaderXQC : public BlockReader {
public:
    static constexpr int maxDepth = 256;

    // Reads a stream the caller opened, from its position; when the reader is destroyed
    // a seekable device is left just after what was read.
    BlockReaderXQC(QDataStream *stream, StorageInfo *context);
    BlockReaderXQC(const QByteArray &bytes, StorageInfo *context);
    ~BlockReaderXQC() override;

    bool nextTag(int &tag) override;
    bool nextTagName(QString &name) override;
    void readColor(QColor &value) override;
    void readPoint(QPointF &value) override;
    void readRect(QRectF &value) override;
    void readBytes(QByteArray &value) override;
    void readString(QString &value) override;
    void readBool(bool &value) override;
    void readUInt64(quint64 &value) override;
    void readUShort(quint16 &value) override;
    void readShort(qint16 &value) override;
    void readUChar(uchar &value) override;
    void readChar(char &value) override;
    void readUInt(uint &value) override;
    void readInt(int &value) override;
    void readReal(double &value) override;
    void readText(QString &value) override;
    void readImage(QImage &image) override;
    void readData(QByteArray &value) override;
    int rawInt() override;
    bool beginBlock() override;
    void endBlock() override;
    bool atBlockEnd() override;
    int progress() override;
    bool beginArray() override;
    void endArray() override;
    bool readVariant(QVariant &value) override;
    bool readVariantMap(QVariant &value) override;

    bool failed() const { return failed_; }
    int depth() const { return int(enclosingEnds_.size()); }

private:
    void fail(const QString &reason);
    int takeInt();
    float takeReal();
    bool takeUInt32(quint32 &value);
    // Advances over count bytes of the block; null (and the read failed) when fewer are left.
    const char *take(std::size_t count);

    QByteArray bytes_;
    QDataStream *stream_ = nullptr;
    std::size_t deviceStart_ = 0;
    const unsigned char *data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    // End of the innermost open block, or of the input.
    std::size_t end_ = 0;
    std::vector<std::size_t> enclosingEnds_;
    bool bigEndian_ = true;
    int streamVersion_;
    bool failed_ = false;
};
