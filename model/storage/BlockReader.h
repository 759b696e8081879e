#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QBrush;
class QColor;
class QImage;
class QPen;
class QPointF;
class QRectF;
class QTransform;
class QVariant;

class mvObject;
class StorageInfo;

// The one reader every object reads its block back through. It hands out the tags of the
// current block one by one, reads values of the kinds BlockWriter writes, opens and
// closes blocks and arrays, and reads object blocks.
//
// Value reads never throw: bad input adds a message to errors() and delivers defaults;
// once a reader has failed, nextTag answers false and every block reads as ended, so
// reading loops stop. Object reads throw StorageInfo::BlockParserException.
class BlockReader {
public:
    explicit BlockReader(StorageInfo *context);
    virtual ~BlockReader();
    BlockReader(const BlockReader &) = delete;
    BlockReader &operator=(const BlockReader &) = delete;

    // False at the end of the current block or of the input.
    virtual bool nextTag(int &tag) = 0;
    virtual bool nextTagName(QString &name) = 0;
    virtual void readColor(QColor &value) = 0;
    virtual void readPoint(QPointF &value) = 0;
    virtual void readRect(QRectF &value) = 0;
    virtual void readBytes(QByteArray &value) = 0;
    // UTF-16 text of the string attributes.
    virtual void readString(QString &value) = 0;
    virtual void readBool(bool &value) = 0;
    virtual void readUInt64(quint64 &value) = 0;
    virtual void readUShort(quint16 &value) = 0;
    virtual void readShort(qint16 &value) = 0;
    virtual void readUChar(uchar &value) = 0;
    virtual void readChar(char &value) = 0;
    virtual void readUInt(uint &value) = 0;
    virtual void readInt(int &value) = 0;
    virtual void readReal(double &value) = 0;
    // Text written as UTF-8.
    virtual void readText(QString &value) = 0;
    // The pen, brush and transform blocks' fields up to the end of the open block.
    virtual void readPen(QPen &pen);
    virtual void readBrush(QBrush &brush);
    virtual void readTransform(QTransform &transform);
    // An image block; an absent block leaves the image unchanged.
    virtual void readImage(QImage &image) = 0;
    // Counted bytes of BlockWriter::writeData.
    virtual void readData(QByteArray &value) = 0;
    // The next integer, leaving the current tag alone.
    virtual int rawInt() = 0;
    virtual bool hasMore();
    // False when there is no block to open (an empty block reads as absent; its caller
    // then does not call endBlock).
    virtual bool beginBlock() = 0;
    // Skips what is left of the block and leaves it.
    virtual void endBlock() = 0;
    virtual bool atBlockEnd() = 0;
    // Percent of the input read.
    virtual int progress() = 0;
    // Consumes the element count; elements are read until atBlockEnd.
    virtual bool beginArray() = 0;
    virtual void endArray() = 0;
    virtual bool readVariant(QVariant &value) = 0;
    virtual bool readVariantMap(QVariant &value) = 0;
    virtual void dumpStack();

    StorageInfo *context() const { return context_; }
    // The tag nextTag or nextTagName handed out last; also the tag of a block just opened.
    int currentTag() const { return tag_; }

    bool hasErrors() const { return !errors_.isEmpty(); }
    QStringList errors() const { return errors_; }
    void addError(const QString &message) { errors_.append(message); }

    // The type of the object in the next block, without making the object.
    int readObjectType();
    // The next object block into the handle: a new object of the stored type or a
    // reference to one read before; null when no block opens or it is empty.
    void readObject(mvObject &object);
    // The same, but new objects are always of the given type, and a reference to no
    // object read makes a new one.
    void readTypedObject(mvObject &object, int type);

    // Readers that build objects their own way (the whole-document JSON reader) answer
    // true with the object made; the base makes none. type is -1 for any type.
    virtual bool readOwnObject(mvObject &object, int type);

protected:
    void setCurrentTag(int tag) { tag_ = tag; }

private:
    StorageInfo *context_;
    int tag_ = 0;
    QStringList errors_;
};
