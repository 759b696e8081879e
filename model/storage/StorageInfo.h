#pragma once

#include <QDir>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <exception>
#include <string>

class mvObject;
class ObjectImpl;
class PackageViewState;
class QBrush;
class QPen;

// The I/O context of one serialisation (a native file, clipboard data, a history
// snapshot, a clone): what format is produced or read, its version and number precision,
// and the tables through which an object graph is written with every object once and
// read back with the same sharing. Every block writer and reader carries one; the XML
// forms of objects use the same record.
//
// A context belongs to the thread that reads or writes with it.
class StorageInfo {
public:
    enum FormatKind : unsigned {
        formatNone = 0,
        formatKQO = 1,
        formatBinary = 2,
        // In-memory copies (snapshots, command states, clones): objects are identified
        // by their serial id. Only contexts made by identityContext() accept it.
        formatIdentity = 3,
        // Clipboard blocks, kerning pairs included.
        formatClipboard = 4,
        formatJSON = 5,
    };

    // What a block read throws for a malformed object block.
    class BlockParserException : public std::exception {
    public:
        enum Code : int {
            // A tag or an object's fields could not be read where they must follow.
            readFailed = 0,
            // An object type was asked for where no block opens.
            noBlock = 1,
            // The first tag of an object block is neither "href" nor "objectType".
            badFirstTag = 2,
            // The object factory cannot make the type.
            unknownType = 4,
            // A reference names no object that was read.
            badReference = 8,
        };

        explicit BlockParserException(int code, int value = 0);
        int code() const { return code_; }
        int value() const { return value_; }
        // A sentence naming the fault, for "Block parser exception: " messages.
        QString text() const;
        const char *what() const noexcept override;

    private:
        int code_;
        int value_;
        std::string what_;
    };

    explicit StorageInfo(unsigned formatKind = formatNone);
    ~StorageInfo();
    // Member by member; a table shared through another context stays shared, a table of
    // its own is copied.
    StorageInfo(const StorageInfo &other);
    StorageInfo &operator=(const StorageInfo &other);

    // The one way to get a context that accepts identity references: for copies the
    // program makes in memory, never for files or clipboard data.
    static StorageInfo identityContext();
    bool acceptsIdentities() const { return formatKind == formatIdentity && identityTrusted_; }

    unsigned mode() const { return formatKind; }
    bool isJson() const { return formatKind == formatJSON; }

    // String table: a new text gets lastStringIndex + 1 (the first is 0).
    void registerString(const QString &text);
    void registerString(int index, const QString &text);
    int stringId(const QString &text) const;
    QString stringById(int index) const;

    // Image table, keyed by the image's cache key in lower-case hexadecimal; empty for a
    // null image.
    QString registerImage(const QImage &image);
    QImage image(const QString &key) const;

    // Records an href and its object (the href also enters the string table).
    void registerNamedObject(const QString &href, const mvObject &object);
    mvObject objectById(quint64 id) const;

    // Tables that another context may share: by default this context's own.
    QHash<quint64, QString> &hrefsById() { return *hrefsById_; }
    QHash<QString, mvObject> &namedObjects() { return *namedObjects_; }
    const QHash<QString, mvObject> &namedObjects() const { return *namedObjects_; }
    // Uses the other context's href and named-object tables from now on.
    void shareTablesWith(StorageInfo &other);

    // Identity mode: objects known by their serial id, written or to be resolved.
    // Reading other kinds: objects by the id they had when written (XML "id").
    QHash<quint64, mvObject> identities;
    // Objects read so far, in order; an "href" index selects one.
    QVector<mvObject> readObjects;
    // Objects already written, with their index.
    QMap<const ObjectImpl *, int> writtenObjects;
    // JSON reading: objects registered under their "id" text.
    QMap<QString, mvObject> objectIds;
    // Tells contexts apart: a process-wide counter, 1 to 255.
    uchar serial;
    // Index of the next object written.
    int nextObjectIndex = 0;
    // XML writing: ids of objects referenced more than once, and the number written as
    // "id" for each of them already written (numbers start at 1).
    QSet<quint64> sharedIds;
    QHash<quint64, int> xmlNumbers;
    int lastXmlNumber = 0;
    // Palettes of the package formats.
    QList<QPen> pens;
    QList<QBrush> brushes;
    int lastStringIndex = -1;
    QHash<int, QString> indexToString;
    QHash<QString, int> stringToIndex;
    // XML reading: the file name under "objects/" of each href.
    QHash<QString, QString> hrefFiles;
    QHash<QString, QImage> images;
    PackageViewState *viewState = nullptr;
    unsigned formatKind;
    // XML writing: write the next object in full.
    bool writeInFull = false;
    // The package folder of folder packages.
    QDir dir;
    int formatVersion = 8;
    // Contours keep packed node data as stored and decode it on first use.
    bool keepPackedNodes = false;
    // Shapes write the identifier of their shared data (glyph clones).
    bool writeElementDataIds = false;
    // Decimal digits of reals in the binary format.
    double precision = 4.0;
    unsigned flags = 0;
    // Objects mark themselves saved while written.
    bool markSaved = false;

private:
    void pointTablesAtOwn();

    QHash<quint64, QString> ownHrefsById_;
    QHash<QString, mvObject> ownNamedObjects_;
    QHash<quint64, QString> *hrefsById_;
    QHash<QString, mvObject> *namedObjects_;
    bool identityTrusted_ = false;
};

using ObjectIOContext = StorageInfo;
using BlockIoContext = StorageInfo;
