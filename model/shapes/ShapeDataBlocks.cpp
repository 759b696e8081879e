// The block form of shape data: its name and note, its content (contours, a picture or a
// sticker) with guides, anchors and pins, then its builder and included shapes. Reading
// refills the object in place, so an undo snapshot restores the very data its shapes show.
#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeFormContext.h"
#include "model/shapes/ShapeImpl.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/StorageInfo.h"

namespace shapedatablocks {

template <class Handle> void writeObjectArray(BlockWriter &writer, int tag, const QList<Handle> &objects)
{
    QList<mvObject> live;
    for (const Handle &object : objects)
        if (isLiveObject(object))
            live.append(object);
    if (!writer.beginArray(tag, live.size()))
        return;
    for (const mvObject &object : qAsConst(live))
        writer.writeObject(noBlockTag, object);
    writer.endArray();
}

// Guides whose base and vector nodes are both there.
QList<mvGuideLine> anchoredGuidelines(const QList<mvGuideLine> &guides)
{
    QList<mvGuideLine> anchored;
    for (const mvGuideLine &guide : guides)
        if (isLiveObject(guide.center()) && isLiveObject(guide.vector()))
            anchored.append(guide);
    return anchored;
}

void writePicture(const ShapeDataImpl &data, BlockWriter &writer)
{
    StorageInfo *context = writer.context();
    if (!data.svgData.isEmpty()) {
        writer.writeBytes(tagSvg, data.svgData);
    } else if (shapeform::isSnapshot(context)) {
        context->images.insert(shapeform::snapshotImageKey(data.id()), data.image);
        writer.writeInt64(tagIndex, qint64(data.id()), 0);
    } else if (writer.isJson() && !writer.option() && context) {
        writer.writeString(tagImageId, context->registerImage(data.image), QString());
    } else {
        writer.writeImage(tagImage, data.image);
    }
}

void writeContent(const ShapeDataImpl &data, BlockWriter &writer)
{
    if (data.shapeType == ShapeImage)
        writePicture(data, writer);
    else if (data.shapeType == ShapeSticker)
        writer.writeObject(tagSticker, data.sticker);
    else if (data.shapeType == ShapeContours && !(data.isComposite() && shapeform::isClipboard(writer.context())))
        writeObjectArray(writer, tagContours, data.contours);
    writeObjectArray(writer, tagGuidelines, anchoredGuidelines(data.guidelines));
    writeObjectArray(writer, tagNodeLinks, data.anchors.values());
    writeObjectArray(writer, tagPinPoints, data.pinPoints);
}

void writeComposite(const ShapeDataImpl &data, BlockWriter &writer)
{
    if (data.isComponent()) {
        writer.writeObject(objectTypeToBlockTag(data.builder.typeId()), data.builder);
        return;
    }
    writer.beginBlock(tagComposite);
    writeObjectArray(writer, tagIncludes, data.includes.shapes());
    const bool groupInClipboard =
        data.builder.typeId() == ModelType::ShapeBuilderGroup && shapeform::isClipboard(writer.context());
    if (isLiveObject(data.builder) && !groupInClipboard) {
        writer.beginBlock(tagBuilder);
        writer.writeObject(objectTypeToBlockTag(data.builder.typeId()), data.builder);
        writer.endBlock();
    }
    writer.endBlock();
}

// Calls the function with each object of the array under the current tag.
template <class Use> void readObjectArray(BlockReader &reader, int type, Use use)
{
    if (!reader.beginArray())
        return;
    while (!reader.atBlockEnd() && !reader.hasErrors()) {
        mvObject object;
        reader.readTypedObject(object, type);
        if (isLiveObject(object))
            use(object);
    }
    reader.endArray();
}

// Older streams: a count, then that many blocks each holding a contour block.
template <class Use> void readCountedContours(BlockReader &reader, Use use)
{
    if (!reader.beginBlock())
        return;
    int count = 0;
    reader.readInt(count);
    for (int i = 0; i < count && !reader.atBlockEnd() && !reader.hasErrors(); ++i) {
        if (!reader.beginBlock())
            continue;
        int tag = 0;
        if (reader.nextTag(tag) && tag == tagContour) {
            mvObject contour;
            reader.readTypedObject(contour, ModelType::Contour);
            if (isLiveObject(contour))
                use(contour);
        }
        reader.endBlock();
    }
    reader.endBlock();
}

void readSvg(ShapeDataImpl &data, const QByteArray &bytes)
{
    data.svgData = bytes;
    if (!data.svgRenderer.load(bytes)) {
        data.svgData.clear();
        return;
    }
    data.shapeType = ShapeImage;
}

bool skipUnknown(BlockReader &reader, int tag)
{
    if (shapeform::skipUnknownBlock(reader, tag))
        return true;
    reader.addError(QStringLiteral("Unknown value %1 in shape data").arg(tag));
    return false;
}

} // namespace shapedatablocks

void ShapeDataImpl::writeBlock(BlockWriter &writer) const
{
    const bool snapshot = shapeform::isSnapshot(writer.context());
    if (snapshot)
        writer.writeUIntAlways(shapeform::tagHistoryIndex, currentHistoryIx());
    if (hasName())
        writer.writeBytes(tagName, name().toUtf8());
    writer.writeBytes(tagNote, note.toUtf8());
    if (snapshot)
        writer.writeIntAlways(tagElementDataType, shapeType);
    if (!isComponent() || snapshot)
        shapedatablocks::writeContent(*this, writer);
    if (isComposite())
        shapedatablocks::writeComposite(*this, writer);
}

// The users stay: they are the shapes that show this data, not part of its content.
void ShapeDataImpl::resetForRead()
{
    clearIncludesForRead();
    clearContours();
    resetHostedForRead();
    linearInterpolation = mvNull();
    segments.clear();
    shapeType = ShapeContours;
    image = QImage();
    svgData.clear();
    svgRenderer.clear();
    sticker = mvNull();
    note.clear();
    if (hasName())
        setName(QString());
    setBuilder(mvShapeBuilder());
}

bool ShapeDataImpl::readBlock(BlockReader &reader)
{
    resetForRead();
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (!readBlockEntry(reader, tag))
            return false;
    }
    releaseForeignGuideNodes();
    invalidateGeometry();
    return true;
}

bool ShapeDataImpl::readBlockEntry(BlockReader &reader, int tag)
{
    using namespace shapedatablocks;
    const auto appendContour = [this](const mvObject &contour) { adoptContour(mvContour(contour)); };
    const auto appendGuideline = [this](const mvObject &guide) { addGuideline(mvGuideLine(guide)); };
    const auto appendPin = [this](const mvObject &pin) { addPinPoint(mvPinPoint(pin)); };
    const auto appendAnchor = [this](const mvObject &anchor) { hostReadAnchor(anchor); };
    switch (tag) {
    case tagContour: {
        mvObject contour;
        reader.readTypedObject(contour, ModelType::Contour);
        if (isLiveObject(contour))
            appendContour(contour);
        break;
    }
    case tagGuideline:
    case tagPinPoint: {
        mvObject object;
        reader.readObject(object);
        if (isLiveObject(object))
            tag == tagGuideline ? appendGuideline(object) : appendPin(object);
        break;
    }
    case tagImage:
    case tagPNG:
        reader.readImage(image);
        shapeType = ShapeImage;
        break;
    case tagSticker:
        reader.readObject(sticker);
        shapeType = ShapeSticker;
        break;
    case tagComposite:
        readCompositeBlock(reader);
        break;
    case shapeform::tagLegacyContours:
        if (reader.context() && reader.context()->formatVersion > 7)
            readObjectArray(reader, ModelType::Contour, appendContour);
        else
            readCountedContours(reader, appendContour);
        break;
    case shapeform::tagLegacyGuidelines:
    case tagGuidelines:
        readObjectArray(reader, ModelType::GuideLine, appendGuideline);
        break;
    case shapeform::tagLegacyPins:
    case tagPinPoints:
        readObjectArray(reader, ModelType::PinPoint, appendPin);
        break;
    case shapeform::tagLegacyAnchors:
    case tagNodeLinks:
        readObjectArray(reader, -1, appendAnchor);
        break;
    case tagContours:
        readObjectArray(reader, ModelType::Contour, appendContour);
        break;
    case tagComponent: {
        mvObject read;
        reader.readObject(read);
        setBuilder(mvShapeBuilder(read));
        break;
    }
    case tagImageId: {
        QString key;
        reader.readString(key);
        const QImage stored = reader.context() ? reader.context()->image(key) : QImage();
        if (!stored.isNull()) {
            image = stored;
            shapeType = ShapeImage;
        }
        break;
    }
    case tagSVG: {
        QString text;
        reader.readText(text);
        readSvg(*this, text.toUtf8());
        break;
    }
    case tagSvg: {
        QByteArray bytes;
        reader.readBytes(bytes);
        readSvg(*this, bytes);
        break;
    }
    case tagNote:
        reader.readText(note);
        break;
    case tagName: {
        QString text;
        reader.readText(text);
        setName(text);
        break;
    }
    case tagElementDataType:
        reader.readInt(shapeType);
        break;
    case tagIndex: {
        quint64 key = 0;
        reader.readUInt64(key);
        const QString imageKey = shapeform::snapshotImageKey(key);
        if (reader.context() && reader.context()->images.contains(imageKey)) {
            image = reader.context()->images.value(imageKey);
            shapeType = ShapeImage;
        }
        break;
    }
    default:
        return shapeform::readIgnoredValue(reader, tag) || skipUnknown(reader, tag);
    }
    return true;
}
