#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

class QIODevice;

namespace jsonio {

// One token of JSON text. Structural tokens are told apart from strings by their kind, so
// a string whose text looks like a bracket stays a string.
struct JsonToken {
    enum Kind { None, ObjectOpen, ObjectClose, ArrayOpen, ArrayClose, Quoted, Bare };
    Kind kind = None;
    // Quoted: the content between the quotation marks, escapes still in place; Bare: the
    // characters of a number, true, false or null.
    QString text;

    bool isNone() const { return kind == None; }
    bool is(Kind k) const { return kind == k; }
    bool isClose() const { return kind == ObjectClose || kind == ArrayClose; }
    bool isOpen() const { return kind == ObjectOpen || kind == ArrayOpen; }
};

// Splits JSON text read from a device into tokens, holding a bounded number of them ahead.
// White space and colons are skipped, commas only end bare values. The device is read in
// chunks and never beyond its end; a string cut off by the end of the input is an error.
class JsonTokenQueue {
public:
    explicit JsonTokenQueue(QIODevice *device);

    // The next token without taking it; a None token at the end of the input.
    const JsonToken &peek();
    // The token after the next one.
    const JsonToken &peekSecond();
    JsonToken take();
    // Puts a token in front of the queue, to be taken next.
    void putBack(const JsonToken &token);

    bool atEnd();
    // Bytes of the input consumed, and the input's size (0 when unknown).
    qint64 position() const { return m_consumed; }
    qint64 size() const { return m_size; }
    // Set when the input ended inside a quoted string.
    bool truncated() const { return m_truncated; }

private:
    static constexpr int kQueueLimit = 1000;

    bool refill();
    bool nextByte(char &byte);
    void readQuoted();
    void endBare();
    void queue(JsonToken::Kind kind, const QString &text = QString());

    QIODevice *m_device;
    qint64 m_size = 0;
    qint64 m_consumed = 0;
    QByteArray m_chunk;
    int m_chunkPos = 0;
    QByteArray m_bare;
    QByteArray m_quoted;
    bool m_truncated = false;
    bool m_inputDone = false;
    std::deque<JsonToken> m_tokens;
    JsonToken m_none;
};

// The text of a quoted token with its escapes replaced: \" \\ \/ \b \f \n \r \t and
// \uXXXX (pairs of them form surrogate pairs); any other escape is dropped.
QString decodeJsonEscapes(const QString &text);

} // namespace jsonio
