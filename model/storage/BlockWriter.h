#pragma once

#include <QByteArray>
#include <QString>

class QBrush;
class QColor;
class QImage;
class QPen;
class QPointF;
class QRectF;
class QTransform;
class QVariant;

class mvObject;
class ProgressNotifier;
class StorageInfo;

// The one writer every object serialises itself through. Encodings (compact binary,
// JSON, the reference counter of the package writer) implement it.
//
// Defaulted operations take a tag, a value and a default, and write nothing when the
// value equals the default, so an absent attribute means the default and every reader
// starts each field from the same default. "Always" operations write unconditionally;
// "raw" operations write a value without a tag (package framing).
class BlockWriter {
public:
    // Writer kinds and flags kept in flags().
    enum Flag : int {
        kindBinary = 1,
        kindJson = 2,
        // Objects may write palette indices instead of inline pens and brushes.
        paletteIndices = 4,
        packageWriter = 0x100,
    };

    BlockWriter(StorageInfo *context, ProgressNotifier *progress, int kind);
    virtual ~BlockWriter();
    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;

    virtual void writeRawBytes(const QByteArray &bytes) = 0;
    // Nothing for an identity transform, otherwise a block holding writeTransformFields.
    virtual void writeTransform(int tag, const QTransform &transform);
    // The six affine terms, then the three projective ones, each against its identity value.
    virtual void writeTransformFields(const QTransform &transform);
    virtual void writeRawInt(int value) = 0;
    virtual void writeRawFloat(float value) = 0;
    // The text as UTF-8 bytes.
    virtual void writeRawString(const QString &text) = 0;
    // A named variant entry: maps, lists, and texts typed by what they parse as.
    virtual void writeVariant(const QString &name, const QVariant &value) = 0;
    // Nothing unless the value converts to a map; then a block of its entries.
    virtual void writeVariantMap(int tag, const QVariant &value) = 0;
    // JSON only; the binary writer ignores it.
    virtual void writeKeyValue(const QString &key, const QString &value, int kind) = 0;

    virtual void writeColor(int tag, const QColor &value, const QColor &defaultValue) = 0;
    virtual void writePoint(int tag, const QPointF &value, const QPointF &defaultValue) = 0;
    virtual void writeRect(int tag, const QRectF &value, const QRectF &defaultValue) = 0;
    // UTF-16 text; an empty text is never written, whatever the default.
    virtual void writeString(int tag, const QString &value, const QString &defaultValue) = 0;
    // Written only when not empty.
    virtual void writeBytes(int tag, const QByteArray &value) = 0;
    virtual void writeBool(int tag, bool value, bool defaultValue) = 0;
    virtual void writeChar(int tag, char value, char defaultValue) = 0;
    virtual void writeUChar(int tag, uchar value, uchar defaultValue) = 0;
    virtual void writeInt64(int tag, qint64 value, qint64 defaultValue) = 0;
    virtual void writeUInt(int tag, uint value, uint defaultValue) = 0;
    virtual void writeInt(int tag, int value, int defaultValue) = 0;
    virtual void writeReal(int tag, double value, double defaultValue) = 0;

    virtual void writeInt64Always(int tag, qint64 value) = 0;
    virtual void writeUIntAlways(int tag, uint value) = 0;
    virtual void writeIntAlways(int tag, int value) = 0;
    virtual void writeRealAlways(int tag, double value) = 0;
    virtual void writeBoolAlways(int tag, bool value) = 0;
    virtual void writePointAlways(int tag, const QPointF &value) = 0;
    virtual void writeColorAlways(int tag, const QColor &value) = 0;
    virtual void writeStringAlways(int tag, const QString &value) = 0;
    virtual void writeBytesAlways(int tag, const QByteArray &value) = 0;

    // Counted bytes; written only when length > 0.
    virtual void writeData(int tag, const char *data, int length) = 0;
    // A pen block unless the pen is NoPen and force is off: its fields against a
    // default-constructed pen, then its brush as a brush block under tag 28.
    virtual void writePen(int tag, const QPen &pen, bool force);
    // A brush block unless the brush is NoBrush and force is off. A forced block always
    // carries the style, so a forced NoBrush brush reads back as NoBrush.
    virtual void writeBrush(int tag, const QBrush &brush, bool force);
    virtual void writeImage(int tag, const QImage &image) = 0;
    // The object envelope in a block with the tag (0: no tag of its own); nothing for a
    // null or released object.
    virtual void writeObject(int tag, const mvObject &object) = 0;

    virtual void beginBlock(int tag) = 0;
    virtual void endBlock() = 0;
    // False and nothing written when count is 0; otherwise the array is open.
    virtual bool beginArray(int tag, int count) = 0;
    virtual void endArray() = 0;
    // The "href" attribute with the index; always written, also for index 0.
    virtual void writeHref(int index) = 0;

    virtual bool isPretty() const;
    virtual void setOption(uchar option);
    virtual bool option() const;

    // Names are converted with blockTagId.
    void beginNamedBlock(const QString &name);
    bool beginNamedArray(const QString &name, int count);

    StorageInfo *context() const { return context_; }
    void setContext(StorageInfo *context) { context_ = context; }
    ProgressNotifier *progressNotifier() const { return progress_; }
    void setProgressNotifier(ProgressNotifier *progress) { progress_ = progress; }
    int flags() const { return flags_; }
    bool hasFlag(int flag) const { return (flags_ & flag) != 0; }
    void addFlags(int flags) { flags_ |= flags; }
    bool isJson() const { return hasFlag(kindJson); }
    // Prefix of the identifiers the reference counter builds.
    const QString &idPrefix() const { return idPrefix_; }
    void setIdPrefix(const QString &prefix) { idPrefix_ = prefix; }

protected:
    // What a brush block's style is compared with: NoBrush here, SolidPattern in JSON.
    virtual int brushStyleDefault() const;

private:
    StorageInfo *context_;
    ProgressNotifier *progress_;
    int flags_;
    QString idPrefix_;
};
