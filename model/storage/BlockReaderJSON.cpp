#include "model/storage/BlockReaderJSON.h"

#include "model/core/Object.h"
#include "model/storage/BlockTags.h"
#include "model/storage/JsonReadRules.h"
#include "model/storage/StorageInfo.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVariant>

namespace jsonio {

namespace {

using Token = JsonToken;

QString rawTokenText(const Token &token)
{
    switch (token.kind) {
    case Token::ObjectOpen: return QStringLiteral("_{");
    case Token::ObjectClose: return QStringLiteral("_}");
    case Token::ArrayOpen: return QStringLiteral("_[");
    case Token::ArrayClose: return QStringLiteral("_]");
    default: return token.text;
    }
}

bool isScalarToken(const Token &token) { return token.is(Token::Quoted) || token.is(Token::Bare); }

bool isKeyToken(const Token &token, const char *key)
{
    return token.is(Token::Quoted) && token.text == QLatin1String(key);
}

// An object whose first key frames it already needs no object type put in front.
bool isFramingKey(const Token &token) { return isKeyToken(token, "href") || isKeyToken(token, "objectType"); }

// Puts an "objectType" member with the type in front of the tokens still to come.
void putBackObjectType(JsonTokenQueue &tokens, int type)
{
    tokens.putBack({Token::Bare, QString::number(type)});
    tokens.putBack({Token::Quoted, blockTagName(tagObjectType)});
}

} // namespace

} // namespace jsonio

BlockReaderJSON::BlockReaderJSON(QIODevice *device, StorageInfo *context) : BlockReader(context), m_tokens(device)
{
}

QString BlockReaderJSON::nextToken()
{
    m_valuePending = false;
    return jsonio::rawTokenText(take());
}

bool BlockReaderJSON::nextTag(int &tag)
{
    if (insideArray()) {
        // Elements have no key: each answers tag 0, as in the document reader.
        if (m_valuePending)
            skipValue();
        if (peek().isNone() || peek().isClose())
            return false;
        tag = 0;
        setCurrentTag(0);
        m_valuePending = true;
        return true;
    }
    for (;;) {
        QString name;
        const bool named = nextTagName(name);
        if (!named && !m_valuePending)
            return false;
        const int id = blockTagId(name);
        if (id == unknownBlockTagId)
            continue; // the value is passed over by the next round
        tag = id;
        setCurrentTag(id);
        if (id == tagId)
            registerObjectId();
        return true;
    }
}

bool BlockReaderJSON::nextTagName(QString &name)
{
    name.clear();
    if (m_valuePending)
        skipValue();
    // A container where a key belongs is passed over.
    while (!insideArray() && peek().isOpen())
        skipValue();
    if (insideArray() || !jsonio::isScalarToken(peek()))
        return false;
    name = jsonio::decodeJsonEscapes(take().text);
    m_valuePending = true;
    return !name.isEmpty();
}

void BlockReaderJSON::readColor(QColor &value) { value = QColor(takeDecoded()); }

void BlockReaderJSON::readPoint(QPointF &value) { jsonio::pointFromText(takeDecoded(), value); }

void BlockReaderJSON::readRect(QRectF &value) { jsonio::rectFromText(takeDecoded(), value); }

void BlockReaderJSON::readBytes(QByteArray &value) { value = takeDecoded().toUtf8(); }

void BlockReaderJSON::readString(QString &value) { value = takeDecoded(); }

void BlockReaderJSON::readBool(bool &value) { value = takeScalar().toLower() == QLatin1String("true"); }

void BlockReaderJSON::readUInt64(quint64 &value) { value = jsonio::uint64FromText(takeScalar()); }

void BlockReaderJSON::readUShort(quint16 &value) { value = static_cast<quint16>(takeScalar().toUInt()); }

void BlockReaderJSON::readShort(qint16 &value) { value = static_cast<qint16>(takeScalar().toInt()); }

void BlockReaderJSON::readUChar(uchar &value) { value = static_cast<uchar>(jsonio::charFromText(takeDecoded())); }

void BlockReaderJSON::readChar(char &value) { value = jsonio::charFromText(takeDecoded()); }

void BlockReaderJSON::readUInt(uint &value) { value = takeScalar().toUInt(); }

void BlockReaderJSON::readInt(int &value) { value = takeScalar().toInt(); }

void BlockReaderJSON::readReal(double &value) { value = takeScalar().toDouble(); }

void BlockReaderJSON::readText(QString &value) { value = takeDecoded(); }

void BlockReaderJSON::readImage(QImage &image) { jsonio::readPngImageBlock(*this, image); }

void BlockReaderJSON::readData(QByteArray &value) { value = jsonio::bytesFromHex(takeDecoded()); }

int BlockReaderJSON::rawInt() { return takeScalar().toInt(); }

bool BlockReaderJSON::beginBlock()
{
    // A value that is not an object stays unread: the next nextTag passes over it.
    if (!peek().is(jsonio::JsonToken::ObjectOpen))
        return false;
    m_valuePending = false;
    take();
    if (m_failed)
        return false;
    const jsonio::JsonToken &first = peek();
    const int impliedType = currentTag() > 0 ? blockTagToObjectType(currentTag()) : noTagObjectType;
    if (!jsonio::isFramingKey(first) && !first.isClose() && !first.isNone() && impliedType > 0)
        jsonio::putBackObjectType(m_tokens, impliedType);
    setCurrentTag(0);
    return true;
}

void BlockReaderJSON::endBlock()
{
    m_valuePending = false;
    for (int depth = m_stack.size() - 1; depth >= 0; --depth) {
        if (m_stack.at(depth).kind != Kind::Array) {
            skipToDepth(depth);
            if (m_stack.size() > depth && !m_failed)
                fail(QStringLiteral("Unexpected dict finished"));
            return;
        }
    }
}

bool BlockReaderJSON::atBlockEnd()
{
    // The end of the input, or a closing bracket of either kind, ends what is open: a
    // mismatched bracket is then reported when the block or array is closed.
    const jsonio::JsonToken &next = peek();
    return next.isNone() || next.isClose();
}

int BlockReaderJSON::progress()
{
    const qint64 size = m_tokens.size();
    return size > 0 ? static_cast<int>(qMin<qint64>(m_tokens.position() * 100 / size, 100)) : 0;
}

bool BlockReaderJSON::beginArray()
{
    if (!peek().is(jsonio::JsonToken::ArrayOpen))
        return false;
    m_valuePending = false;
    take();
    return !m_failed;
}

void BlockReaderJSON::endArray()
{
    m_valuePending = false;
    if (!insideArray())
        return;
    const jsonio::JsonToken &next = peek();
    if (!next.is(jsonio::JsonToken::ArrayClose) && !next.isNone()) {
        addError(QStringLiteral("Unexpected array finish token: %1").arg(jsonio::rawTokenText(next)));
        dumpStack();
    }
    skipToDepth(m_stack.size() - 1);
}

bool BlockReaderJSON::readVariant(QVariant &value)
{
    m_valuePending = false;
    return variantFromTokens(value);
}

bool BlockReaderJSON::readVariantMap(QVariant &value) { return readVariant(value); }

void BlockReaderJSON::dumpStack()
{
    for (const Container &container : qAsConst(m_stack)) {
        addError(QString::number(static_cast<int>(container.kind)));
        addError(blockTagName(container.tag));
    }
}

bool BlockReaderJSON::readOwnObject(mvObject &object, int type)
{
    const int blockTag = type > 0 ? objectTypeToBlockTag(type) : noBlockTag;
    if (blockTag == noBlockTag || !insideArray() || !peek().is(jsonio::JsonToken::ObjectOpen))
        return false;
    const jsonio::JsonToken &key = m_tokens.peekSecond();
    if (!key.is(jsonio::JsonToken::Quoted) || key.text != blockTagName(blockTag) || !beginBlock())
        return false;
    int tag = 0;
    while (nextTag(tag)) {
        if (tag == blockTag)
            readTypedObject(object, type);
    }
    endBlock();
    return true;
}

jsonio::JsonToken BlockReaderJSON::take()
{
    using Token = jsonio::JsonToken;
    if (m_failed)
        return Token();
    Token token = m_tokens.take();
    m_tookToken = m_tookToken || !token.isNone();
    switch (token.kind) {
    case Token::None:
        if (m_tokens.truncated())
            fail(QStringLiteral("The JSON text ends inside a string"));
        break;
    case Token::ArrayOpen: openContainer(Kind::Array); break;
    case Token::ObjectOpen: {
        if (!insideArray()) {
            openContainer(Kind::Object);
            break;
        }
        const Token &first = m_tokens.peek();
        const bool framed = jsonio::isFramingKey(first);
        const bool typed = jsonio::isTypedElementArray(m_stack.last().tag);
        openContainer(framed || typed ? Kind::ElementObject : Kind::Object);
        if (!framed && typed && jsonio::isScalarToken(first))
            jsonio::putBackObjectType(m_tokens, 0);
        break;
    }
    case Token::ArrayClose:
        if (!closeContainer(Kind::Array))
            return Token();
        break;
    case Token::ObjectClose:
        if (!closeContainer(Kind::Object))
            return Token();
        break;
    default: break;
    }
    return m_failed ? Token() : token;
}

const jsonio::JsonToken &BlockReaderJSON::peek()
{
    if (m_failed)
        return m_none;
    const jsonio::JsonToken &next = m_tokens.peek();
    if (next.isNone() && !m_tookToken)
        fail(QStringLiteral("The JSON text is empty"));
    return next;
}

void BlockReaderJSON::openContainer(Kind kind)
{
    if (m_stack.size() >= jsonio::kMaxJsonDepth) {
        fail(QStringLiteral("JSON nesting deeper than %1 levels").arg(jsonio::kMaxJsonDepth));
        return;
    }
    m_stack.append({kind, currentTag(), readObjectCount()});
}

bool BlockReaderJSON::closeContainer(Kind expected)
{
    if (m_stack.isEmpty()) {
        fail(QStringLiteral("Empty stack"));
        return false;
    }
    const bool isArray = m_stack.takeLast().kind == Kind::Array;
    if (isArray != (expected == Kind::Array)) {
        fail(QStringLiteral("Error stack tag, expected blockArray"));
        return false;
    }
    return true;
}

void BlockReaderJSON::fail(const QString &message)
{
    if (m_failed)
        return;
    addError(message);
    m_failed = true;
}

QString BlockReaderJSON::takeScalar()
{
    m_valuePending = false;
    const jsonio::JsonToken &next = peek();
    if (jsonio::isScalarToken(next))
        return take().text;
    if (next.isOpen())
        skipValue();
    return QString();
}

QString BlockReaderJSON::takeDecoded()
{
    const bool quoted = peek().is(jsonio::JsonToken::Quoted);
    const QString text = takeScalar();
    return quoted ? jsonio::decodeJsonEscapes(text) : text;
}

void BlockReaderJSON::skipValue()
{
    m_valuePending = false;
    const jsonio::JsonToken &next = peek();
    if (next.isNone() || next.isClose())
        return;
    const int depth = m_stack.size();
    take();
    skipToDepth(depth);
}

void BlockReaderJSON::skipToDepth(int depth)
{
    while (m_stack.size() > depth && !take().isNone()) {
    }
}

bool BlockReaderJSON::variantFromTokens(QVariant &out)
{
    using Token = jsonio::JsonToken;
    const Token &next = peek();
    if (next.is(Token::Quoted)) {
        out = jsonio::decodeJsonEscapes(take().text);
        return true;
    }
    if (next.is(Token::Bare)) {
        const QString text = take().text;
        if (text == QLatin1String("true") || text == QLatin1String("false")) {
            out = text == QLatin1String("true");
            return true;
        }
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        if (isNumber)
            out = number;
        return isNumber;
    }
    if (!next.isOpen())
        return false;
    const bool isMap = next.is(Token::ObjectOpen);
    const int depth = m_stack.size();
    take();
    QVariantMap map;
    QVariantList list;
    bool ok = true;
    while (m_stack.size() > depth) {
        const Token &member = peek();
        if (member.isNone() || member.isClose() || (isMap && !jsonio::isScalarToken(member))) {
            ok = ok && member.is(isMap ? Token::ObjectClose : Token::ArrayClose);
            skipToDepth(depth);
            break;
        }
        QVariant element;
        if (isMap) {
            const QString key = jsonio::decodeJsonEscapes(take().text);
            ok = variantFromTokens(map[key]) && ok;
        } else {
            ok = variantFromTokens(element) && ok;
            list.append(element);
        }
    }
    out = isMap ? QVariant(map) : QVariant(list);
    return ok && !m_failed;
}

void BlockReaderJSON::registerObjectId()
{
    if (!context() || m_stack.isEmpty() || m_stack.last().kind == Kind::Array)
        return;
    const int index = m_stack.last().firstObject;
    const jsonio::JsonToken &value = peek();
    if (index < readObjectCount() && value.is(jsonio::JsonToken::Quoted))
        context()->objectIds.insert(jsonio::decodeJsonEscapes(value.text), context()->readObjects.at(index));
}

bool BlockReaderJSON::insideArray() const { return !m_stack.isEmpty() && m_stack.last().kind == Kind::Array; }

int BlockReaderJSON::readObjectCount() const { return context() ? context()->readObjects.size() : 0; }
