#pragma once

#include "StorageTestSupport.h"

#include "model/core/Model.h"
#include "model/core/ModelType.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockReaderJSON.h"
#include "model/storage/BlockReaderQJSON.h"
#include "model/storage/BlockWriterJSON.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QTextStream>

#include <functional>
#include <memory>

namespace jsontest {

// The text the JSON writer makes for the writes, inside the outermost block (tag 0).
inline QString jsonText(const std::function<void(BlockWriter &)> &write, bool pretty = false,
                        double precision = 4.0, const BlockWriterJSON::ReferenceIds &ids = {})
{
    StorageInfo context(StorageInfo::formatJSON);
    context.precision = precision;
    QString text;
    QTextStream stream(&text);
    BlockWriterJSON writer(&stream, ids, &context, nullptr, pretty);
    writer.beginBlock(noBlockTag);
    write(writer);
    writer.endBlock();
    writer.flush();
    stream.flush();
    return text;
}

// The text between the outermost braces of a compact writer's text.
inline QString jsonMembers(const std::function<void(BlockWriter &)> &write, double precision = 4.0)
{
    const QString text = jsonText(write, false, precision);
    return text.mid(1, text.size() - 4);
}

inline bool isValidJson(const QString &text)
{
    QJsonParseError error;
    QJsonDocument::fromJson(text.toUtf8(), &error);
    return error.error == QJsonParseError::NoError;
}

// A small object kind for framing tests: a label, a width, a linked glyph and a list of
// layers, read back by whatever reader is given.
class ProbeImpl : public ObjectImpl {
public:
    explicit ProbeImpl(int type) : type_(type) {}
    int typeId() const override { return type_; }

    void writeBlock(BlockWriter &writer) const override
    {
        writer.writeString(tagName, label, QString());
        writer.writeReal(tagAdvanceWidth, width, 0);
        writer.writeObject(tagGlyph, link);
        if (writer.beginArray(tagLayers, parts.size())) {
            for (const mvObject &part : parts)
                writer.writeObject(partTag, part);
            writer.endArray();
        }
    }

    bool readBlock(BlockReader &reader) override
    {
        int tag = 0;
        while (reader.nextTag(tag)) {
            if (tag == tagName) {
                reader.readString(label);
            } else if (tag == tagAdvanceWidth) {
                reader.readReal(width);
            } else if (tag == tagGlyph) {
                reader.readObject(link);
            } else if (tag == tagLayers && reader.beginArray()) {
                while (!reader.atBlockEnd()) {
                    mvObject part;
                    reader.readTypedObject(part, ModelType::Layer);
                    parts.append(part);
                }
                reader.endArray();
            }
        }
        return true;
    }

    QString label;
    double width = 0;
    mvObject link;
    QList<mvObject> parts;
    int partTag = noBlockTag;

private:
    int type_;
};

class ProbeFactory : public IObjectFactory {
public:
    mvObject createObject(int type, bool &ok) override
    {
        ok = type == ModelType::Glyph || type == ModelType::Layer;
        return ok ? mvObject(new ProbeImpl(type)) : mvObject();
    }
};

inline mvObject makeProbe(int type, const QString &label)
{
    mvObject object(new ProbeImpl(type));
    object.implAs<ProbeImpl>()->label = label;
    return object;
}

inline ProbeImpl *probe(const mvObject &object) { return object.implAs<ProbeImpl>(); }

inline void installProbeFactory()
{
    storagetest::ensureStorageEnvironment();
    mvModel::instance()->setFactory(new ProbeFactory);
}

enum class ReaderKind { Document, Tokens };

// A reader of either kind over the text; the token reader reads from its own buffer.
class AnyJsonReader {
public:
    AnyJsonReader(ReaderKind kind, const QByteArray &text, StorageInfo *context) : bytes_(text)
    {
        if (kind == ReaderKind::Document) {
            reader_.reset(new BlockReaderQJSON(bytes_, context));
        } else {
            buffer_.setBuffer(&bytes_);
            buffer_.open(QIODevice::ReadOnly);
            reader_.reset(new BlockReaderJSON(&buffer_, context));
        }
    }
    BlockReader &operator*() { return *reader_; }
    BlockReader *operator->() { return reader_.get(); }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<BlockReader> reader_;
};

inline const char *readerName(ReaderKind kind) { return kind == ReaderKind::Document ? "Document" : "Tokens"; }

} // namespace jsontest
