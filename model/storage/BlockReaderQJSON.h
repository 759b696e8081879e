#pragma once

#include "model/storage/BlockReader.h"

#include <QJsonValue>
#include <QVector>

class QIODevice;

// The block reader over a whole parsed JSON document (XQJ packages, JSON clipboard data).
// A parsed object has no member order, so the members of each object are put into a fixed
// reading order: "id" and "href" first, then "objectType", then the weighted tags, then
// the rest by key. Keys outside the tag vocabulary are passed over by nextTag, and nextTag
// also passes over a value its caller left unread, so every reading loop moves on.
class BlockReaderQJSON : public BlockReader {
public:
    // Parses the text; a parse failure leaves its message in errors() and nothing to read.
    BlockReaderQJSON(const QByteArray &text, StorageInfo *context);
    // Reads everything left on the device first.
    BlockReaderQJSON(QIODevice *device, StorageInfo *context);

    bool nextTag(int &tag) override;
    bool nextTagName(QString &name) override;
    void readColor(QColor &value) override;
    void readPoint(QPointF &value) override;
    void readRect(QRectF &value) override;
    // Tagged bytes are UTF-8 text in JSON.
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
    // Hexadecimal text.
    void readData(QByteArray &value) override;
    int rawInt() override;
    bool hasMore() override;
    bool beginBlock() override;
    void endBlock() override;
    bool atBlockEnd() override;
    int progress() override;
    bool beginArray() override;
    void endArray() override;
    // Objects become maps, arrays lists; numbers doubles. Keys are taken as they are, with
    // none of the object envelope's rules. A null anywhere fails the whole value; the value
    // is taken in any case.
    bool readVariant(QVariant &value) override;
    bool readVariantMap(QVariant &value) override;

    // Unwraps array elements written as keyed blocks; everything else is read by the
    // shared JSON object framing.
    bool readOwnObject(mvObject &object, int type) override;
    // An array element written as a keyed block: an object holding only the block under the
    // key of the type's tag (and "objectType"). True with the object read from it.
    bool readWrappedObject(int type, mvObject &object);

private:
    struct Entry {
        int tag = 0;
        QJsonValue value;
        QString key;
        // Marks where the members of an open object or array end.
        bool sentinel = false;
    };

    void parse(const QByteArray &text);
    bool atSentinel() const;
    // The value on top, taken off the stack; undefined at a block end.
    QJsonValue popValue();
    QString popText();
    void pushMembers(QVector<Entry> &members);
    bool enterContainer();
    void leaveContainer();

    QVector<Entry> m_stack;
    int m_openContainers = 0;
    // The entry on top was answered by nextTag and its value is still unread.
    bool m_handedOut = false;
};
