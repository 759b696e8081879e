#include "model/storage/ObjectBlocks.h"

#include "model/core/Model.h"
#include "model/core/ObjectImpl.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/BlockWriterJSON.h"
#include "model/storage/StorageInfo.h"

#include <optional>

namespace objectblocksdetail {

using Exception = StorageInfo::BlockParserException;

// Writers and readers made without a context still frame objects, each call with a
// context of its own, so nothing is shared between calls.
class ContextOrLocal {
public:
    explicit ContextOrLocal(StorageInfo *context) : context_(context)
    {
        if (!context_) {
            local_.emplace();
            context_ = &*local_;
        }
    }
    StorageInfo &operator*() const { return *context_; }

private:
    std::optional<StorageInfo> local_;
    StorageInfo *context_;
};

void appendRead(StorageInfo &context, const mvObject &object)
{
    if (context.readObjects.isEmpty())
        context.readObjects.reserve(4096);
    context.readObjects.append(object);
}

// A stored type of 0 stands for the type the block's tag implies.
int storedOrImpliedType(int storedType, int blockTag)
{
    return storedType == 0 ? blockTagToObjectType(blockTag) : storedType;
}

mvObject makeObject(int type)
{
    mvObject object;
    if (!mvModel::instance()->createObject(type, object))
        throw Exception(Exception::unknownType, type);
    return object;
}

// An identity reference: only contexts the program made for its own in-memory copies
// accept it, and only for objects that context knows.
mvObject identityObject(BlockReader &reader, StorageInfo &context)
{
    if (!context.acceptsIdentities())
        throw Exception(Exception::badReference);
    quint64 id = 0;
    reader.readUInt64(id);
    const mvObject object = context.identities.value(id);
    if (object.isNull())
        throw Exception(Exception::badReference);
    if (!reader.atBlockEnd())
        object.impl()->readBlock(reader);
    return object;
}

bool isDecimal(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace objectblocksdetail

void writeObjectBlock(ObjectImpl &object, int blockTag, BlockWriter &writer)
{
    const int type = object.typeId() == blockTagToObjectType(blockTag) ? 0 : object.typeId();
    writer.beginBlock(blockTag);
    writeObjectBody(object, writer, type);
    writer.endBlock();
}

void writeObjectBlock(const mvObject &object, int blockTag, BlockWriter &writer)
{
    if (!object.isNull() && !object.impl()->isReleased())
        writeObjectBlock(*object.impl(), blockTag, writer);
}

void writeObjectBody(ObjectImpl &object, BlockWriter &writer, int type)
{
    const objectblocksdetail::ContextOrLocal contextHolder(writer.context());
    StorageInfo &context = *contextHolder;
    if (context.formatKind == StorageInfo::formatIdentity) {
        writer.writeInt64(tagHref, qint64(object.id()), 0);
        if (context.identities.contains(object.id()))
            return;
        context.identities.insert(object.id(), mvObject(&object));
        object.writeBlock(writer);
        return;
    }
    const auto written = context.writtenObjects.constFind(&object);
    if (written != context.writtenObjects.constEnd()) {
        writer.writeHref(written.value());
        return;
    }
    context.writtenObjects.insert(&object, context.nextObjectIndex++);
    writer.writeInt(tagObjectType, type, 0xFFFFFF);
    if (context.formatKind == StorageInfo::formatJSON) {
        const auto *json = dynamic_cast<const BlockWriterJSON *>(&writer);
        const QString id = json ? json->referenceId(object) : QString();
        if (!id.isEmpty())
            writer.writeBytes(tagId, id.toUtf8());
    }
    object.writeBlock(writer);
}

mvObject readObject(BlockReader &reader)
{
    return readObject(reader, -1);
}

// type -1 reads any type; a given type is made whatever the block stores, a failed read
// of its fields throws, and a reference to no object read makes a new one.
mvObject readObject(BlockReader &reader, int type)
{
    using objectblocksdetail::Exception;
    const objectblocksdetail::ContextOrLocal contextHolder(reader.context());
    StorageInfo &context = *contextHolder;
    if (context.isJson())
        return readJsonObject(reader, type);
    const bool typed = type >= 0;
    const int blockTag = reader.currentTag();
    if (!reader.beginBlock())
        return mvObject();
    if (reader.atBlockEnd()) {
        reader.endBlock();
        return mvObject();
    }
    int tag = 0;
    if (!reader.nextTag(tag) && typed)
        throw Exception(Exception::readFailed);
    mvObject object;
    if (tag == tagObjectType) {
        int storedType = 0;
        reader.readInt(storedType);
        const int madeType = typed ? type : objectblocksdetail::storedOrImpliedType(storedType, blockTag);
        object = objectblocksdetail::makeObject(madeType);
        objectblocksdetail::appendRead(context, object);
        if (!object.impl()->readBlock(reader)) {
            if (typed)
                throw Exception(Exception::readFailed);
            object = mvObject();
        }
    } else if (tag == tagHref && context.formatKind == StorageInfo::formatIdentity) {
        object = objectblocksdetail::identityObject(reader, context);
    } else if (tag == tagHref) {
        int index = -1;
        reader.readInt(index);
        const bool known = index >= 0 && index < context.readObjects.size();
        if (!known && !typed)
            throw Exception(Exception::badReference, index);
        object = known ? context.readObjects.at(index) : objectblocksdetail::makeObject(type);
    } else {
        throw Exception(Exception::badFirstTag, tag);
    }
    reader.endBlock();
    return object;
}

mvObject readJsonObject(BlockReader &reader, int type)
{
    using objectblocksdetail::Exception;
    mvObject object;
    if (reader.readOwnObject(object, type))
        return object;
    const objectblocksdetail::ContextOrLocal contextHolder(reader.context());
    StorageInfo &context = *contextHolder;
    const int blockTag = reader.currentTag();
    if (!reader.beginBlock()) {
        QString reference;
        reader.readText(reference);
        object = context.objectIds.value(reference);
        if (object.isNull())
            throw Exception(Exception::badReference);
        return object;
    }
    if (reader.atBlockEnd()) {
        reader.endBlock();
        return mvObject();
    }
    int tag = 0;
    if (!reader.nextTag(tag))
        throw Exception(Exception::readFailed);
    QString idText;
    if (tag == tagId) {
        reader.readText(idText);
        if (!reader.nextTag(tag))
            throw Exception(Exception::readFailed);
    }
    if (tag == tagHref) {
        QString reference;
        reader.readText(reference);
        if (objectblocksdetail::isDecimal(reference)) {
            bool ok = false;
            const int index = reference.toInt(&ok);
            if (ok && index < context.readObjects.size())
                object = context.readObjects.at(index);
        } else {
            object = context.objectIds.value(reference);
        }
        if (object.isNull())
            reader.addError(QStringLiteral("Unknown object reference \"%1\"").arg(reference));
    } else if (tag == tagObjectType) {
        int storedType = 0;
        reader.readInt(storedType);
        const int madeType = type > 0 ? type : objectblocksdetail::storedOrImpliedType(storedType, blockTag);
        object = objectblocksdetail::makeObject(madeType);
        if (!idText.isEmpty())
            context.objectIds.insert(idText, object);
        objectblocksdetail::appendRead(context, object);
        if (!object.impl()->readBlock(reader))
            throw Exception(Exception::readFailed);
    } else {
        throw Exception(Exception::badFirstTag, tag);
    }
    reader.endBlock();
    return object;
}

int peekObjectType(BlockReader &reader)
{
    using objectblocksdetail::Exception;
    const objectblocksdetail::ContextOrLocal contextHolder(reader.context());
    StorageInfo &context = *contextHolder;
    const int blockTag = reader.currentTag();
    if (!reader.beginBlock())
        throw Exception(Exception::noBlock);
    int tag = 0;
    reader.nextTag(tag);
    int type = 0;
    if (tag == tagObjectType) {
        reader.readInt(type);
        type = objectblocksdetail::storedOrImpliedType(type, blockTag);
    } else if (tag == tagHref && context.formatKind == StorageInfo::formatIdentity) {
        quint64 id = 0;
        reader.readUInt64(id);
        const mvObject object = context.acceptsIdentities() ? context.identities.value(id) : mvObject();
        type = object.isNull() || object.impl()->isReleased() ? 0 : object.impl()->typeId();
    } else if (tag == tagHref) {
        int index = -1;
        reader.readInt(index);
        if (index >= 0 && index < context.readObjects.size()) {
            const mvObject &object = context.readObjects.at(index);
            type = object.isNull() ? -1 : object.impl()->typeId();
        }
    } else {
        throw Exception(Exception::badFirstTag, tag);
    }
    reader.endBlock();
    return type;
}
