#include "model/storage/JsonTextEmitter.h"

#include "model/storage/JsonValueText.h"

#include <QTextStream>

namespace jsonio {

namespace {

const QString kIndentUnit = QStringLiteral("  ");

QString quoted(const QString &escaped) { return QLatin1Char('"') + escaped + QLatin1Char('"'); }

} // namespace

JsonTextEmitter::JsonTextEmitter(QTextStream *stream, bool pretty) : m_stream(stream), m_pretty(pretty)
{
    m_containers.append({Kind::Top, 0});
}

void JsonTextEmitter::keyValue(const QString &key, const QString &value, bool quotedValue)
{
    separate();
    const QString pair = keyPrefix(key) + (quotedValue ? quoted(escapedText(value)) : value);
    emitPiece(insideArray() && !key.isEmpty() ? QLatin1Char('{') + pair + QLatin1Char('}') : pair);
}

void JsonTextEmitter::openObject(const QString &key) { open(Kind::Object, key, QLatin1Char('{')); }

void JsonTextEmitter::closeObject() { close(Kind::Object, QLatin1Char('}')); }

void JsonTextEmitter::openArray(const QString &key) { open(Kind::Array, key, QLatin1Char('[')); }

void JsonTextEmitter::closeArray() { close(Kind::Array, QLatin1Char(']')); }

void JsonTextEmitter::open(Kind kind, const QString &key, QChar bracket)
{
    separate();
    wrapKeyedMember(key);
    emitPiece(keyPrefix(key) + bracket);
    push(kind);
}

void JsonTextEmitter::close(Kind kind, QChar bracket)
{
    if (pop(kind, bracket))
        pop(Kind::Wrapper, QLatin1Char('}'));
}

void JsonTextEmitter::flush()
{
    for (const QString &piece : qAsConst(m_pending))
        *m_stream << piece << '\n';
    m_pending.clear();
}

void JsonTextEmitter::separate()
{
    if (m_containers.last().members++ > 0)
        emitPiece(QStringLiteral(","));
}

QString JsonTextEmitter::keyPrefix(const QString &key) const
{
    const Kind kind = m_containers.last().kind;
    if (key.isEmpty() && kind != Kind::Object && kind != Kind::Wrapper)
        return QString();
    return quoted(escapedText(key)) + QLatin1Char(':');
}

void JsonTextEmitter::wrapKeyedMember(const QString &key)
{
    if (key.isEmpty() || !insideArray())
        return;
    emitPiece(QStringLiteral("{"));
    push(Kind::Wrapper);
    m_containers.last().members = 1;
}

void JsonTextEmitter::push(Kind kind)
{
    m_containers.append({kind, 0});
    if (m_pretty)
        m_indent += kIndentUnit;
}

bool JsonTextEmitter::pop(Kind kind, QChar bracket)
{
    // Unbalanced closes from a caller are ignored rather than breaking the outermost level.
    if (m_containers.size() < 2 || m_containers.last().kind != kind)
        return false;
    m_containers.removeLast();
    m_indent.chop(kIndentUnit.size());
    emitPiece(QString(bracket));
    return true;
}

void JsonTextEmitter::emitPiece(const QString &piece)
{
    if (m_pretty && piece != QLatin1String(","))
        m_pending.append(m_indent + piece);
    else
        m_pending.append(piece);
    if (m_pretty && m_pending.size() > 1) {
        if (m_pending.at(1) == QLatin1String(",")) {
            m_pending.first() += QLatin1Char(',');
            m_pending.removeAt(1);
        } else if (m_pending.size() > 2) {
            m_pending.first() += QLatin1Char('\n');
        }
    }
    while (m_pending.size() > 2)
        *m_stream << m_pending.takeFirst();
}

} // namespace jsonio
