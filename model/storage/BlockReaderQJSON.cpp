#include "model/storage/BlockReaderQJSON.h"

#include "model/storage/BlockTags.h"
#include "model/storage/JsonReadRules.h"
#include "model/storage/JsonValueText.h"
#include "model/storage/StorageInfo.h"

#include <QColor>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QVariant>

#include <algorithm>

namespace jsonio {

namespace {

bool variantFromJsonValue(const QJsonValue &json, QVariant &out)
{
    switch (json.type()) {
    case QJsonValue::Bool: out = json.toBool(); return true;
    case QJsonValue::Double: out = json.toDouble(); return true;
    case QJsonValue::String: out = json.toString(); return true;
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        QVariantMap map;
        for (auto member = object.constBegin(); member != object.constEnd(); ++member)
            if (!variantFromJsonValue(member.value(), map[member.key()]))
                return false;
        out = map;
        return true;
    }
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue &element : json.toArray()) {
            list.append(QVariant());
            if (!variantFromJsonValue(element, list.last()))
                return false;
        }
        out = list;
        return true;
    }
    default: return false;
    }
}

} // namespace

} // namespace jsonio

BlockReaderQJSON::BlockReaderQJSON(const QByteArray &text, StorageInfo *context) : BlockReader(context)
{
    parse(text);
}

BlockReaderQJSON::BlockReaderQJSON(QIODevice *device, StorageInfo *context) : BlockReader(context)
{
    parse(device ? device->readAll() : QByteArray());
}

void BlockReaderQJSON::parse(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull()) {
        addError(error.errorString());
        return;
    }
    Entry root;
    root.value = document.isObject() ? document.object() : QJsonObject();
    m_stack.append(root);
}

bool BlockReaderQJSON::nextTag(int &tag)
{
    if (m_handedOut && !atSentinel())
        m_stack.removeLast();
    m_handedOut = false;
    while (!atSentinel() && m_stack.last().tag == unknownBlockTagId)
        m_stack.removeLast();
    if (atSentinel())
        return false;
    tag = m_stack.last().tag;
    setCurrentTag(tag);
    m_handedOut = true;
    return true;
}

bool BlockReaderQJSON::nextTagName(QString &name)
{
    name.clear();
    if (m_handedOut && !atSentinel())
        m_stack.removeLast();
    m_handedOut = false;
    if (atSentinel())
        return false;
    setCurrentTag(m_stack.last().tag);
    name = m_stack.last().key;
    m_handedOut = true;
    return !name.isEmpty();
}

void BlockReaderQJSON::readColor(QColor &value) { value = QColor(popText()); }

void BlockReaderQJSON::readPoint(QPointF &value) { jsonio::pointFromText(popText(), value); }

void BlockReaderQJSON::readRect(QRectF &value) { jsonio::rectFromText(popText(), value); }

void BlockReaderQJSON::readBytes(QByteArray &value) { value = popText().toUtf8(); }

void BlockReaderQJSON::readString(QString &value) { value = popText(); }

void BlockReaderQJSON::readBool(bool &value) { value = popValue().toBool(false); }

void BlockReaderQJSON::readUInt64(quint64 &value)
{
    const QJsonValue json = popValue();
    value = json.isString() ? jsonio::uint64FromText(json.toString()) : jsonio::uint64FromNumber(json.toDouble());
}

void BlockReaderQJSON::readUShort(quint16 &value) { value = static_cast<quint16>(popValue().toVariant().toUInt()); }

void BlockReaderQJSON::readShort(qint16 &value) { value = static_cast<qint16>(popValue().toInt()); }

void BlockReaderQJSON::readUChar(uchar &value) { value = static_cast<uchar>(jsonio::charFromText(popText())); }

void BlockReaderQJSON::readChar(char &value) { value = jsonio::charFromText(popText()); }

void BlockReaderQJSON::readUInt(uint &value) { value = popValue().toVariant().toUInt(); }

void BlockReaderQJSON::readInt(int &value) { value = popValue().toInt(); }

void BlockReaderQJSON::readReal(double &value) { value = popValue().toDouble(); }

void BlockReaderQJSON::readText(QString &value) { value = popText(); }

void BlockReaderQJSON::readImage(QImage &image) { jsonio::readPngImageBlock(*this, image); }

void BlockReaderQJSON::readData(QByteArray &value) { value = jsonio::bytesFromHex(popText()); }

int BlockReaderQJSON::rawInt() { return popValue().toInt(); }

bool BlockReaderQJSON::hasMore() { return !atSentinel() && m_stack.last().value.isObject(); }

bool BlockReaderQJSON::beginBlock()
{
    if (atSentinel() || !m_stack.last().value.isObject())
        return false;
    const QJsonObject object = m_stack.last().value.toObject();
    if (!enterContainer())
        return false;
    QVector<Entry> members;
    QJsonValue id;
    bool framed = false;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        const int tag = blockTagId(member.key());
        if (tag == tagId || tag == tagLabel) {
            id = member.value();
            continue;
        }
        framed = framed || tag == tagHref || tag == tagObjectType;
        members.append({tag, member.value(), member.key(), false});
    }
    const int impliedType = currentTag() > 0 ? blockTagToObjectType(currentTag()) : noTagObjectType;
    if (!framed && impliedType > 0)
        members.append({tagObjectType, QJsonValue(impliedType), blockTagName(tagObjectType), false});
    setCurrentTag(0);
    if (!id.isNull() && !id.isUndefined())
        members.append({tagId, id, blockTagName(tagId), false});
    std::stable_sort(members.begin(), members.end(), [](const Entry &a, const Entry &b) {
        const int weightA = jsonio::memberOrderWeight(a.tag);
        const int weightB = jsonio::memberOrderWeight(b.tag);
        return weightA != weightB ? weightA < weightB : a.key < b.key;
    });
    pushMembers(members);
    return true;
}

void BlockReaderQJSON::endBlock() { leaveContainer(); }

bool BlockReaderQJSON::atBlockEnd() { return atSentinel(); }

int BlockReaderQJSON::progress() { return 50; }

bool BlockReaderQJSON::beginArray()
{
    if (atSentinel() || !m_stack.last().value.isArray())
        return false;
    const QJsonArray array = m_stack.last().value.toArray();
    const bool typedElements = jsonio::isTypedElementArray(m_stack.last().tag);
    if (!enterContainer())
        return false;
    const QString typeKey = blockTagName(tagObjectType);
    QVector<Entry> elements;
    elements.reserve(array.size());
    for (const QJsonValue &element : array) {
        QJsonValue value = element;
        if (typedElements && value.isObject() && !value.toObject().contains(typeKey)) {
            QJsonObject object = value.toObject();
            object.insert(typeKey, 0);
            value = object;
        }
        elements.append({0, value, QString(), false});
    }
    pushMembers(elements);
    return true;
}

void BlockReaderQJSON::endArray() { leaveContainer(); }

bool BlockReaderQJSON::readVariant(QVariant &value)
{
    if (atSentinel())
        return false;
    return jsonio::variantFromJsonValue(popValue(), value);
}

bool BlockReaderQJSON::readVariantMap(QVariant &value) { return readVariant(value); }

bool BlockReaderQJSON::readOwnObject(mvObject &object, int type) { return readWrappedObject(type, object); }

bool BlockReaderQJSON::readWrappedObject(int type, mvObject &object)
{
    const int blockTag = type > 0 ? objectTypeToBlockTag(type) : noBlockTag;
    if (blockTag == noBlockTag || atSentinel() || !m_stack.last().value.isObject())
        return false;
    const QJsonObject wrapper = m_stack.last().value.toObject();
    const int otherKeys = wrapper.contains(blockTagName(tagObjectType)) ? 1 : 0;
    if (wrapper.size() != 1 + otherKeys || !wrapper.contains(blockTagName(blockTag)))
        return false;
    beginBlock();
    int tag = 0;
    while (nextTag(tag)) {
        if (tag == tagObjectType)
            rawInt();
        else if (tag == blockTag)
            readTypedObject(object, type);
    }
    endBlock();
    return true;
}

bool BlockReaderQJSON::atSentinel() const { return m_stack.isEmpty() || m_stack.last().sentinel; }

QJsonValue BlockReaderQJSON::popValue()
{
    m_handedOut = false;
    if (atSentinel())
        return QJsonValue(QJsonValue::Undefined);
    return m_stack.takeLast().value;
}

QString BlockReaderQJSON::popText()
{
    // A number where text is expected (an "href" index, say) reads as its decimal text.
    const QJsonValue value = popValue();
    return value.isDouble() ? jsonio::realText(value.toDouble(), jsonio::kMaxRealDecimals) : value.toString();
}

void BlockReaderQJSON::pushMembers(QVector<Entry> &members)
{
    Entry sentinel;
    sentinel.sentinel = true;
    m_stack.append(sentinel);
    std::reverse(members.begin(), members.end());
    m_stack.append(members);
}

bool BlockReaderQJSON::enterContainer()
{
    m_stack.removeLast();
    m_handedOut = false;
    if (m_openContainers >= jsonio::kMaxJsonDepth) {
        addError(QStringLiteral("JSON nesting deeper than %1 levels").arg(jsonio::kMaxJsonDepth));
        return false;
    }
    ++m_openContainers;
    return true;
}

void BlockReaderQJSON::leaveContainer()
{
    m_handedOut = false;
    if (m_openContainers == 0)
        return;
    --m_openContainers;
    while (!m_stack.isEmpty()) {
        const bool sentinel = m_stack.last().sentinel;
        m_stack.removeLast();
        if (sentinel)
            return;
    }
}
