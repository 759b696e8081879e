#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QTextStream;

namespace jsonio {

// Lays out JSON text piece by piece: opening lines, key/value pairs, closing brackets and
// separating commas. It keeps a stack of the open containers so that a keyed member written
// into an array is wrapped in an object of its own (the text stays valid JSON), and holds
// back the last two pieces so that a comma can still end the line before it.
class JsonTextEmitter {
public:
    JsonTextEmitter(QTextStream *stream, bool pretty);

    // A member; keyed members inside an array become one-member objects, and a member of an
    // object always has a key (an empty one when none is given). The value text is escaped
    // and quoted when quoted is set, else written as it is.
    void keyValue(const QString &key, const QString &value, bool quoted);
    // Opens an object or array; an empty key gives an unkeyed element.
    void openObject(const QString &key);
    void closeObject();
    void openArray(const QString &key);
    void closeArray();
    // Writes every pending piece, each followed by a line feed.
    void flush();

    bool isPretty() const { return m_pretty; }
    bool insideArray() const { return m_containers.last().kind == Kind::Array; }

private:
    // Top: the outermost level, outside every container.
    enum class Kind { Top, Object, Array, Wrapper };
    struct Container {
        Kind kind;
        int members;
    };

    void separate();
    // The key text with its colon, or nothing for an element of an array or the top level.
    QString keyPrefix(const QString &key) const;
    // Opens a wrapper object when a keyed member goes into an array.
    void wrapKeyedMember(const QString &key);
    void open(Kind kind, const QString &key, QChar bracket);
    // Closes the container, and the wrapper object around it when there is one.
    void close(Kind kind, QChar bracket);
    void push(Kind kind);
    // Closes the container on top (never the outermost level) with the given bracket.
    bool pop(Kind kind, QChar bracket);
    void emitPiece(const QString &piece);

    QTextStream *m_stream;
    bool m_pretty;
    QString m_indent;
    QVector<Container> m_containers;
    QStringList m_pending;
};

} // namespace jsonio
