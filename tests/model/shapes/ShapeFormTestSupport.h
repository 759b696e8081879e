#pragma once

#include "ShapeTestSupport.h"

#include "model/contours/NodeImpl.h"
#include "model/core/Model.h"
#include "model/elements/Transform.h"
#include "model/storage/BlockReaderJSON.h"
#include "model/storage/BlockReaderQJSON.h"
#include "model/storage/BlockReaderXQC.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/BlockWriterJSON.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/StorageInfo.h"
#include "model/shapes/builders/GroupShapesBuilder.h"
#include "model/shapes/builders/ShapeBuilderFactory.h"

#include <QBuffer>
#include <QTextStream>

#include <functional>
#include <memory>

namespace shapeform_test {

// Stands in for builders, guides, pins, anchors and stickers: a plain history object of
// any type id with one value, copied by clone and compared by value.
class StandIn : public HistObjectImpl {
public:
    explicit StandIn(int type, int value = 0) : type(type), value(value) {}
    int typeId() const override { return type; }
    mvObject clone() const override { return mvObject(new StandIn(type, value)); }
    bool isEqual(const mvObject &other) const override
    {
        const auto *theirs = other.implAs<StandIn>();
        return theirs && theirs->type == type && theirs->value == value;
    }
    void writeBlock(BlockWriter &writer) const override { writer.writeInt(tagIndex, value, 0); }
    bool readBlock(BlockReader &reader) override
    {
        value = 0;
        int tag = 0;
        while (reader.nextTag(tag))
            if (tag == tagIndex)
                reader.readInt(value);
        return true;
    }

    int type;
    int value;
};

inline mvObject standIn(int type, int value = 0)
{
    return mvObject(new StandIn(type, value));
}

// The types the forms of shapes read: shapes, data, contours, nodes, transformations; any
// other positive type becomes a stand-in.
class ShapeFactory : public IObjectFactory {
public:
    mvObject createObject(int type, bool &ok) override
    {
        ok = true;
        switch (type) {
        case ModelType::Shape: return mvObject(new ShapeImpl(false));
        case ModelType::ShapeData: return mvObject(new ShapeDataImpl);
        case ModelType::Contour: return mvObject(new ContourImpl);
        case ModelType::Node: return mvObject(new ConcreteNodeImpl);
        case ModelType::Transform: return mvTransform::create();
        case ModelType::PinPoint: return mvPinPoint::createInstance();
        case ModelType::ObjectsList: return mvShapeList();
        case ModelType::GuideLine: return mvGuideLine::createInstance();
        default: break;
        }
        if (const mvShapeBuilder builder = createShapeBuilder(type); builder.isValid())
            return builder;
        ok = type > 0;
        return ok ? standIn(type) : mvObject();
    }
};

class ShapeFormTest : public shapetest::ShapeTest {
protected:
    void SetUp() override
    {
        shapetest::ShapeTest::SetUp();
        registerBlockTags();
        mvModel::instance()->setFactory(new ShapeFactory);
    }
    void TearDown() override
    {
        mvModel::instance()->setFactory(nullptr);
        shapetest::ShapeTest::TearDown();
    }
};

enum class Encoding { xqc, jsonTokens, jsonDocument };

inline const char *encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::xqc: return "xqc";
    case Encoding::jsonTokens: return "json tokens";
    case Encoding::jsonDocument: return "json document";
    }
    return "";
}

// The objects as object blocks tagged "object" inside one outer block.
inline QByteArray writeObjects(Encoding encoding, const QList<mvObject> &objects, StorageInfo &context)
{
    const auto writeAll = [&objects](BlockWriter &writer) {
        writer.beginBlock(tagObject);
        for (const mvObject &object : objects)
            writer.writeObject(tagObject, object);
        writer.endBlock();
    };
    if (encoding == Encoding::xqc) {
        QByteArray bytes;
        BlockWriterXQC writer(&bytes, &context);
        writeAll(writer);
        return bytes;
    }
    QString text;
    QTextStream stream(&text);
    {
        BlockWriterJSON writer(&stream, {}, &context, nullptr, false);
        writer.beginBlock(noBlockTag);
        writeAll(writer);
        writer.endBlock();
        writer.flush();
    }
    stream.flush();
    return text.toUtf8();
}

inline QList<mvObject> readObjectsOrThrow(Encoding encoding, const QByteArray &bytes, StorageInfo &context)
{
    QByteArray held = bytes;
    QBuffer buffer(&held);
    std::unique_ptr<BlockReader> reader;
    int tag = 0;
    if (encoding == Encoding::xqc) {
        reader.reset(new BlockReaderXQC(held, &context));
    } else if (encoding == Encoding::jsonTokens) {
        buffer.open(QIODevice::ReadOnly);
        reader.reset(new BlockReaderJSON(&buffer, &context));
        if (!reader->beginBlock())
            return {};
    } else {
        reader.reset(new BlockReaderQJSON(held, &context));
        if (!reader->beginBlock())
            return {};
    }
    QList<mvObject> objects;
    if (!reader->nextTag(tag) || !reader->beginBlock())
        return {};
    while (reader->nextTag(tag)) {
        mvObject object;
        reader->readObject(object);
        objects.append(object);
    }
    reader->endBlock();
    return reader->hasErrors() ? QList<mvObject>() : objects;
}

// The objects of the outer block, read back; errors and failures empty the list.
inline QList<mvObject> readObjects(Encoding encoding, const QByteArray &bytes, StorageInfo &context)
{
    try {
        return readObjectsOrThrow(encoding, bytes, context);
    } catch (const StorageInfo::BlockParserException &) {
        return {};
    }
}

inline QList<mvObject> roundTrip(Encoding encoding, const QList<mvObject> &objects,
                                 unsigned format = StorageInfo::formatBinary)
{
    StorageInfo writing(encoding == Encoding::xqc ? format : StorageInfo::formatJSON);
    const QByteArray bytes = writeObjects(encoding, objects, writing);
    StorageInfo reading(encoding == Encoding::xqc ? format : StorageInfo::formatJSON);
    return readObjects(encoding, bytes, reading);
}

} // namespace shapeform_test
