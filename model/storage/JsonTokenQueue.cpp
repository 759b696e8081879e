#include "model/storage/JsonTokenQueue.h"

#include "brelmark/text/Strings.h"

#include <QIODevice>

namespace jsonio {

namespace {

constexpr qint64 kChunkSize = 64 * 1024;

bool isSkippedJsonByte(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ':'; }

int hexValueOfFour(const QString &text, int at)
{
    if (at + 4 > text.size())
        return -1;
    int value = 0;
    for (int i = at; i < at + 4; ++i) {
        const QChar c = text.at(i);
        const int digit = c.unicode() < 128 ? bm::hexDigitValue(static_cast<char>(c.unicode())) : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Appends the character of the escape starting at text[at] (the character after the
// backslash) and answers how many characters after the backslash it used.
int appendEscape(const QString &text, int at, QString &out)
{
    const QChar c = text.at(at);
    switch (c.unicode()) {
    case '"': case '\\': case '/': out += c; return 1;
    case 'b': out += QChar('\b'); return 1;
    case 'f': out += QChar('\f'); return 1;
    case 'n': out += QChar('\n'); return 1;
    case 'r': out += QChar('\r'); return 1;
    case 't': out += QChar('\t'); return 1;
    case 'u': {
        const int unit = hexValueOfFour(text, at + 1);
        if (unit < 0)
            return 1;
        out += QChar(static_cast<ushort>(unit));
        return 5;
    }
    default: return 1;
    }
}

} // namespace

JsonTokenQueue::JsonTokenQueue(QIODevice *device) : m_device(device)
{
    if (m_device && !m_device->isSequential())
        m_size = m_device->size() - m_device->pos();
    m_quoted.reserve(512);
}

const JsonToken &JsonTokenQueue::peek()
{
    if (m_tokens.empty() && !refill())
        return m_none;
    return m_tokens.front();
}

const JsonToken &JsonTokenQueue::peekSecond()
{
    if (m_tokens.size() < 2)
        refill();
    return m_tokens.size() < 2 ? m_none : m_tokens[1];
}

JsonToken JsonTokenQueue::take()
{
    if (m_tokens.empty() && !refill())
        return JsonToken();
    JsonToken token = std::move(m_tokens.front());
    m_tokens.pop_front();
    return token;
}

void JsonTokenQueue::putBack(const JsonToken &token) { m_tokens.push_front(token); }

bool JsonTokenQueue::atEnd() { return peek().isNone(); }

bool JsonTokenQueue::nextByte(char &byte)
{
    if (m_chunkPos >= m_chunk.size()) {
        if (m_inputDone || !m_device)
            return false;
        m_chunk = m_device->read(kChunkSize);
        m_chunkPos = 0;
        if (m_chunk.isEmpty()) {
            m_inputDone = true;
            return false;
        }
    }
    byte = m_chunk.at(m_chunkPos++);
    ++m_consumed;
    return true;
}

bool JsonTokenQueue::refill()
{
    char c = 0;
    while (m_tokens.size() < static_cast<size_t>(kQueueLimit) && nextByte(c)) {
        if (isSkippedJsonByte(c))
            continue;
        switch (c) {
        case '"': readQuoted(); break;
        case ',': endBare(); break;
        case '[': endBare(); queue(JsonToken::ArrayOpen); break;
        case ']': endBare(); queue(JsonToken::ArrayClose); break;
        case '{': endBare(); queue(JsonToken::ObjectOpen); break;
        case '}': endBare(); queue(JsonToken::ObjectClose); break;
        default: m_bare += c; break;
        }
    }
    if (m_tokens.size() < static_cast<size_t>(kQueueLimit))
        endBare(); // the input has ended
    return !m_tokens.empty();
}

void JsonTokenQueue::readQuoted()
{
    endBare();
    m_quoted.clear();
    bool escaped = false;
    char c = 0;
    while (nextByte(c)) {
        if (c == '"' && !escaped) {
            queue(JsonToken::Quoted, QString::fromUtf8(m_quoted));
            return;
        }
        escaped = c == '\\' && !escaped;
        m_quoted += c;
    }
    m_truncated = true;
}

void JsonTokenQueue::endBare()
{
    if (m_bare.isEmpty())
        return;
    queue(JsonToken::Bare, QString::fromLatin1(m_bare));
    m_bare.clear();
}

void JsonTokenQueue::queue(JsonToken::Kind kind, const QString &text) { m_tokens.push_back({kind, text}); }

QString decodeJsonEscapes(const QString &text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\') || i + 1 >= text.size()) {
            if (text.at(i) != QLatin1Char('\\'))
                out += text.at(i);
            continue;
        }
        i += appendEscape(text, i + 1, out);
    }
    return out;
}

} // namespace jsonio
