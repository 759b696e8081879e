#pragma once

#include "model/storage/BlockReader.h"
#include "model/storage/JsonTokenQueue.h"

#include <QVector>

class QIODevice;

// The block reader that follows JSON text token by token, in text order, without building
// a document, so texts of any size read with a bounded look-ahead. It relies on members
// standing where the JSON writer put them ("objectType", "href" and "id" first in an object)
// and is lenient about separators. Nesting is bounded; a structural fault or the end of the
// input ends the reading with an error, so no reading loop can run on.
class BlockReaderJSON : public BlockReader {
public:
    BlockReaderJSON(QIODevice *device, StorageInfo *context);

    // The next raw token: a key or value text (escapes kept), or "_{", "_}", "_[", "_]";
    // empty at the end. For readers that look at the first members by hand.
    QString nextToken();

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
    bool beginBlock() override;
    void endBlock() override;
    bool atBlockEnd() override;
    int progress() override;
    bool beginArray() override;
    void endArray() override;
    // Objects become maps, arrays lists, numbers doubles; a null fails the whole value,
    // which is taken in any case.
    bool readVariant(QVariant &value) override;
    bool readVariantMap(QVariant &value) override;
    void dumpStack() override;

    // An array element written as a keyed block: an object holding the block under the
    // key of the type's tag. True with the object read from it.
    bool readOwnObject(mvObject &object, int type) override;

private:
    enum class Kind { Object, Array, ElementObject };
    struct Container {
        Kind kind;
        int tag;
        // Size of the context's objects read when the container opened: the object of an
        // object block is the one read at this index.
        int firstObject;
    };

    // The token step: takes a token and follows it on the container stack.
    jsonio::JsonToken take();
    const jsonio::JsonToken &peek();
    void openContainer(Kind kind);
    bool closeContainer(Kind expected);
    void fail(const QString &message);
    // Takes the next scalar value; a container in its place is skipped, a closing bracket
    // is left alone. Empty when there is none.
    QString takeScalar();
    QString takeDecoded();
    // Takes one whole value, nested containers included.
    void skipValue();
    // Takes tokens until the container at that stack depth has closed.
    void skipToDepth(int depth);
    bool variantFromTokens(QVariant &out);
    void registerObjectId();
    bool insideArray() const;
    int readObjectCount() const;

    jsonio::JsonTokenQueue m_tokens;
    QVector<Container> m_stack;
    bool m_failed = false;
    bool m_tookToken = false;
    // nextTag answered a key whose value is still unread.
    bool m_valuePending = false;
    jsonio::JsonToken m_none;
};
