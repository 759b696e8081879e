// The block form of a shape: its data (written in full once per stream, referred to
// afterwards), its transformation, style and flags.
#include "model/shapes/ShapeImpl.h"

#include "model/core/ObjectRegistry.h"
#include "model/preferences/PreferenceValues.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeFormContext.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/StorageInfo.h"

namespace shapeblocks {

// An unnamed composite with no other user is, in JSON, its component builder alone.
bool writesComponentOnly(const ShapeDataImpl *data, const BlockWriter &writer)
{
    return writer.isJson() && data && !data->isReleased() && data->isComponent() &&
           data->referenceCount() <= 1 && !data->hasName();
}

void writeStyle(const ShapeImpl &shape, BlockWriter &writer)
{
    const StorageInfo *context = writer.context();
    const bool palette = writer.hasFlag(BlockWriter::paletteIndices) && context;
    if (palette && shape.penIndex >= 0)
        writer.writeInt(tagPenIndex, shape.penIndex, 0);
    else
        writer.writePen(tagPen, shape.pen, false);
    if (palette && shape.brushIndex >= 0)
        writer.writeInt(tagBrushIndex, shape.brushIndex, 0);
    else
        writer.writeBrush(tagBrush, shape.brush, shape.brush.style() == Qt::NoBrush);
}

template <class Value> void selectFromTable(const QList<Value> &table, int index, Value &value)
{
    if (index >= 0 && index < table.size())
        value = table.at(index);
}

// A block holding values up to its end (pen, brush, transformation).
template <class Read> void readValueBlock(BlockReader &reader, Read read)
{
    if (reader.beginBlock()) {
        read();
        reader.endBlock();
    }
}

} // namespace shapeblocks

void ShapeImpl::writeBlock(BlockWriter &writer) const
{
    const StorageInfo *context = writer.context();
    if (shapeform::isSnapshot(context))
        writer.writeUIntAlways(shapeform::tagHistoryIndex, currentHistoryIx());
    if (hasName())
        writer.writeBytes(tagName, name().toUtf8());
    const ShapeDataImpl *data = isLiveObject(shapeData) ? dataImpl : nullptr;
    if (shapeblocks::writesComponentOnly(data, writer))
        writer.writeObject(tagComponent, data->builder);
    else
        writer.writeObject(tagElementData, shapeData);
    if (shapeform::writesElementDataIds(context) && data)
        writer.writeInt64(tagElementDataID, qint64(data->id()), 0);
    if (!matrix().isIdentity())
        writer.writeObject(tagTransform, transformObject);
    shapeblocks::writeStyle(*this, writer);
    writer.writeReal(tagOpacity, opacity, 1.0);
    writer.writeBool(tagLocked, contentLocked, false);
    writer.writeBool(tagNonSpacing, nonSpacing, false);
    if (writer.hasFlag(BlockWriter::kindBinary))
        writer.writeBoolAlways(tagActive, active);
    else if (pref::exportSessionXQJ)
        writer.writeBool(tagActive, active, false);
}

void ShapeImpl::resetStyleForRead(const StorageInfo *context)
{
    if (!isLiveObject(transformObject))
        transformObject = mvTransform::create();
    setMatrix(QTransform());
    contentLocked = nonSpacing = active = false;
    opacity = 1.0;
    pen = context && !context->pens.isEmpty() ? context->pens.first() : QPen(Qt::NoPen);
    brush = context && !context->brushes.isEmpty() ? context->brushes.first() : QBrush(Qt::black);
    inkBox = QRectF();
}

bool ShapeImpl::readBlock(BlockReader &reader)
{
    const StorageInfo *context = reader.context();
    resetStyleForRead(context);
    quint64 dataId = 0;
    bool component = false;
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagComponent) {
            component = true;
            readComponentBuilder(reader);
        } else if (tag == tagElementDataID) {
            reader.readUInt64(dataId);
            setAttribute(QStringLiteral("shape_data_id"), dataId);
        } else if (!readBlockEntry(reader, tag)) {
            return false;
        }
    }
    if (dataId != 0 && !component && shapeform::isClipboard(context) && context->writeElementDataIds)
        bindToSharedData(dataId);
    if (!isLiveObject(shapeData))
        setShapeData(mvShapeData());
    unboundDependencies = true;
    return true;
}

// A non-zero id names live data that other shapes show: this shape shows it too.
void ShapeImpl::bindToSharedData(quint64 dataId)
{
    const mvShapeData shared(ObjectRegistry::instance().find(dataId));
    if (!isLiveObject(shared) || shared.referenceCount() <= 1)
        return;
    setShapeData(shared);
    removeAttribute(QStringLiteral("shape_data_id"));
}

void ShapeImpl::readComponentBuilder(BlockReader &reader)
{
    mvObject read;
    reader.readObject(read);
    if (!isLiveObject(read))
        return;
    if (!isLiveObject(shapeData))
        setShapeData(mvShapeData());
    unboundDependencies = true;
    dataImpl->setBuilder(mvShapeBuilder(read));
    dataImpl->builder.setDestShape(mvShape(this));
}

bool ShapeImpl::readBlockEntry(BlockReader &reader, int tag)
{
    const StorageInfo *context = reader.context();
    switch (tag) {
    case tagElementData: {
        mvObject data;
        reader.readTypedObject(data, ModelType::ShapeData);
        if (data != shapeData)
            setShapeData(mvShapeData(data));
        break;
    }
    case tagTx:
    case tagTransform: {
        mvObject read;
        reader.readTypedObject(read, ModelType::Transform);
        if (isLiveObject(mvTransform(read)))
            transformObject = mvTransform(read);
        break;
    }
    case tagPinPoint: {
        mvObject pin;
        reader.readObject(pin);
        if (isLiveObject(pin) && dataImpl)
            dataImpl->addPinPoint(mvPinPoint(pin));
        break;
    }
    case tagPen:
        shapeblocks::readValueBlock(reader, [&] { reader.readPen(pen); });
        break;
    case tagBrush:
        shapeblocks::readValueBlock(reader, [&] { reader.readBrush(brush); });
        break;
    case tagProperties:
        shapeblocks::readValueBlock(reader, [] {});
        break;
    case tagNonSpacing:
        reader.readBool(nonSpacing);
        break;
    case tagActive:
        reader.readBool(active);
        break;
    case tagLocked:
        reader.readBool(contentLocked);
        break;
    case tagOpacity:
        reader.readReal(opacity);
        break;
    case tagName: {
        QString text;
        reader.readText(text);
        setName(text);
        break;
    }
    case tagBrushIndex:
    case tagPenIndex: {
        int index = 0;
        reader.readInt(index);
        if (context && tag == tagBrushIndex)
            shapeblocks::selectFromTable(context->brushes, index, brush);
        else if (context)
            shapeblocks::selectFromTable(context->pens, index, pen);
        break;
    }
    default:
        if (shapeform::readIgnoredValue(reader, tag))
            break;
        reader.addError(QStringLiteral("Unknown entry %1 in a shape").arg(tag));
        return false;
    }
    return true;
}
