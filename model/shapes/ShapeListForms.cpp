// The block and XML forms of a shape list: one entry per member, in order.
#include "model/shapes/ShapeList.h"
#include "model/shapes/ShapeFormContext.h"

#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/ObjectXml.h"
#include "model/storage/StorageInfo.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

void ShapeListImpl::replaceMembers(const QList<mvShape> &members)
{
    for (const mvShape &old : qAsConst(shapes))
        if (!members.contains(old))
            removeReference(old);
    for (const mvShape &member : members)
        addReference(member);
    shapes = members;
}

void ShapeListImpl::writeBlock(BlockWriter &writer) const
{
    for (const mvShape &member : shapes)
        writer.writeObject(tagObject, member);
}

bool ShapeListImpl::readBlock(BlockReader &reader)
{
    QList<mvShape> read;
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagObject) {
            mvObject shape;
            reader.readTypedObject(shape, ModelType::Shape);
            if (isLiveObject(mvShape(shape)))
                read.append(mvShape(shape));
        } else if (!shapeform::skipUnknownBlock(reader, tag)) {
            reader.addError(QStringLiteral("Unknown value %1 in a shape list").arg(tag));
            return false;
        }
    }
    replaceMembers(read);
    return true;
}

// Members are named by their element name and typed by their type id.
void ShapeListImpl::writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &context) const
{
    for (const mvShape &member : shapes) {
        if (!isLiveObject(member))
            continue;
        XmlTextNode *child = writer.createElement(member.impl()->tag());
        writer.appendChild(&element, child);
        if (context.formatKind == StorageInfo::formatKQO)
            writer.addAttributeInt(child, QStringLiteral("type"), member.typeId());
        writeObjectXml(*member.impl(), *child, writer, context, 0);
    }
}

bool ShapeListImpl::readXml(const bm::XmlElement &element, ObjectIOContext &context)
{
    QList<mvShape> read;
    for (const bm::XmlElement &child : element.children) {
        const mvShape shape(readObjectRef(context, child, -1));
        if (isLiveObject(shape))
            read.append(shape);
    }
    replaceMembers(read);
    return true;
}
