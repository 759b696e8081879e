#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeFormContext.h"
#include "model/shapes/ShapeImpl.h"
#include "model/shapes/builders/GroupShapesBuilder.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/LegacyStreamReader.h"
#include "model/storage/ObjectBlocks.h"

// Malformed object blocks throw StorageInfo::BlockParserException out of these readers:
// the block nesting is lost at that point, so only the caller of the whole read can stop.
namespace composite_read {

// The counted list of members; its elements are blocks whose first tag is "element".
constexpr int tagMemberList = 1002;
// The legacy records of a builder and of the member list, and of one member in it.
constexpr int legacyBuilderTag = 11;
constexpr int legacyMembersTag = 12;
constexpr int legacyMemberTag = 5;

bool isBuilderTagV7(int tag)
{
    switch (tag) {
    case tagBuilder:
    case tagBuilderMerger:
    case tagBuilderAuto:
    case tagBuilderScissors:
    case tagBuilderBool:
    case tagBuilderStem:
    case tagBuilderNice:
    case tagBuilderSmartCorner:
    case tagBuilderGroup:
    case tagBuilderFill:
    case tagBuilderBrush:
    case tagBuilderEngraving:
        return true;
    default:
        return false;
    }
}

bool hasAutoShapeBuilder(const mvShape &shape)
{
    const ShapeImpl *impl = shape.shapeImpl();
    const ShapeDataImpl *data = impl ? impl->dataImpl : nullptr;
    return data && data->isComposite() && data->builder.typeId() == ModelType::ShapeBuilderAutoShape;
}

} // namespace composite_read

// An automatic shape only lives inside a merger; anywhere else it is dropped.
void ShapeDataImpl::includeReadShape(const mvShape &shape)
{
    const ShapeImpl *impl = shape.shapeImpl();
    if (!impl || impl->isReleased() || !isLiveObject(impl->shapeData))
        return;
    if (!composite_read::hasAutoShapeBuilder(shape)) {
        includeWithCode(shape, 300);
        return;
    }
    if (!isLiveObject(builder) || builder.typeId() != ModelType::ShapeBuilderMerger)
        return;
    mvShapeBuilder memberBuilder = impl->dataImpl->builder;
    memberBuilder.setDestShape(shape);
    memberBuilder.impl()->update();
    includeWithCode(shape, 200);
}

void ShapeDataImpl::readCompositeBlockV7(BlockReader &reader)
{
    if (!reader.beginBlock())
        return;
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagElement || tag == tagInclude)
            includeReadShape(mvShape(readObject(reader)));
        else if (composite_read::isBuilderTagV7(tag))
            setBuilder(mvShapeBuilder(readObject(reader)));
        else if (tag == composite_read::tagMemberList)
            readCompositeArrayV7(reader);
        else if (!shapeform::skipUnknownBlock(reader, tag))
            break;
    }
    reader.endBlock();
}

// A count, then that many blocks; an element block that does not open ends the list.
void ShapeDataImpl::readCompositeArrayV7(BlockReader &reader)
{
    int count = 0;
    reader.readInt(count);
    for (int i = 0; i < count && reader.beginBlock(); ++i) {
        int tag = 0;
        if (reader.nextTag(tag) && tag == tagElement)
            includeReadShape(mvShape(readObject(reader)));
        reader.endBlock();
    }
}

// Members listed under "includes" wait for the builder; without a builder of its own the
// content is a group.
void ShapeDataImpl::readCompositeBlock(BlockReader &reader)
{
    if (!reader.beginBlock())
        return;
    QList<mvShape> members;
    mvShapeBuilder readBuilder;
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagBuilder) {
            if (!reader.beginBlock())
                continue;
            if (reader.nextTag(tag))
                readBuilder = mvShapeBuilder(readObject(reader));
            reader.endBlock();
        } else if (tag == composite_read::tagMemberList) {
            readCompositeArray(reader);
        } else if (tag == tagIncludes) {
            readCompositeIncludes(reader, members);
        } else if (!shapeform::skipUnknownBlock(reader, tag)) {
            break;
        }
    }
    reader.endBlock();
    if (!isLiveObject(readBuilder))
        readBuilder = mvGroupShapesBuilder();
    if (readBuilder.typeId() != ModelType::ShapeBuilderComposite && members.isEmpty())
        return;
    setBuilder(readBuilder);
    for (const mvShape &member : qAsConst(members))
        includeReadShape(member);
}

// Included at once, against the builder the data has at that moment.
void ShapeDataImpl::readCompositeArray(BlockReader &reader)
{
    if (!reader.beginArray())
        return;
    int tag = 0;
    while (!reader.atBlockEnd() && reader.nextTag(tag)) {
        if (tag == tagElement)
            includeReadShape(mvShape(readObject(reader)));
        else if (!shapeform::skipUnknownBlock(reader, tag))
            break;
    }
    reader.endArray();
}

void ShapeDataImpl::readCompositeIncludes(BlockReader &reader, QList<mvShape> &out)
{
    if (!reader.beginArray())
        return;
    while (!reader.atBlockEnd() && !reader.hasErrors())
        out.append(mvShape(readObject(reader, ModelType::Shape)));
    reader.endArray();
}

// False when the stream holds a record these children do not have: what follows it
// cannot be found any more.
bool ShapeDataImpl::readLegacyChildren(LegacyStreamReader &reader)
{
    int tag = 0;
    int value = 0;
    while (reader.readTagWithValue(tag, value)) {
        if (tag == composite_read::legacyBuilderTag) {
            setBuilder(mvShapeBuilder(reader.readObject()));
            if (ShapeBuilderImpl *read = builder.builderImpl())
                read->notifyChanged();
        } else if (tag != composite_read::legacyMembersTag || !readLegacyMembers(reader)) {
            return false;
        }
    }
    return !reader.failed();
}

// The list ends at its end tag; a record of another kind ends it too, unreadably.
bool ShapeDataImpl::readLegacyMembers(LegacyStreamReader &reader)
{
    int size = 0;
    int tag = 0;
    while ((tag = reader.readTag(size)) == composite_read::legacyMemberTag)
        includeLegacyMember(mvShape(reader.readObject()));
    return tag == 0 && !reader.failed();
}

void ShapeDataImpl::includeLegacyMember(const mvShape &shape)
{
    ShapeImpl *member = shape.shapeImpl();
    if (!member)
        return;
    const bool automatic = composite_read::hasAutoShapeBuilder(shape);
    mvShapeBuilder memberBuilder = automatic ? member->dataImpl->builder : mvShapeBuilder();
    memberBuilder.setOwnerShapeData(mvObject(this));
    ShapeListImpl *list = includes.listImpl();
    list->append(shape);
    list->notifyChanged();
    if (member->owner != this)
        member->setOwner(this, 403);
    notifyChanged();
    if (!automatic)
        return;
    memberBuilder.setDestShape(shape);
    memberBuilder.impl()->update();
}
