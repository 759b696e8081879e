#pragma once

#include <QString>
#include <QStringList>

class mvObject;
class QBrush;
class QColor;
class QDataStream;
class QImage;
class QPen;
class QPointF;
class QRectF;
class QTransform;
class StorageInfo;

// Reads the tagged stream of packages of format versions 4 to 6. A tag is a legacy
// integer: a positive tag opens a record and is followed by an integer (its size or
// count), a negative tag is an attribute followed by its value, 0 ends the record.
//
// The input is untrusted: a read past the end fails the reader (failed(), a message in
// errors()), after which every read delivers 0 and every record loop ends; objects nest
// at most maxDepth deep.
class LegacyStreamReader {
public:
    static constexpr int maxDepth = 256;

    LegacyStreamReader(QDataStream *stream, StorageInfo *context);

    // The tag, and for a positive tag the following integer; false for the end tag 0
    // (and when the reader has failed).
    bool readTagWithValue(int &tag, int &value);
    // The tag; the size of a positive tag goes into size.
    int readTag(int &size);
    int readInt();
    uint readUInt();
    double readReal();
    bool readBool();
    uchar readByte();
    QString readString();
    QImage readImage();
    QPointF readPoint();
    QRectF readRect();
    // An opaque colour; the alpha byte is ignored.
    QColor readColor();
    // An object record; null for a type the object factory does not know.
    mvObject readObject();
    QPen readPen();
    QBrush readBrush();
    QTransform readTransform();

    StorageInfo *context() const { return context_; }
    bool failed() const { return failed_; }
    QStringList errors() const { return errors_; }

private:
    bool ok();
    quint8 takeByte();
    void fail(const QString &reason);

    QDataStream *stream_;
    StorageInfo *context_;
    int depth_ = 0;
    bool failed_ = false;
    QStringList errors_;
};
