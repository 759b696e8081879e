#include "model/shapes/builders/ShapeBuilderImpl.h"

#include "model/shapes/builders/ShapeBuilder.h"
#include "model/storage/BlockReaderXQC.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/LegacyStreamReader.h"
#include "model/storage/StorageInfo.h"

#include "brelmark/xml/XmlTree.h"

#include <QByteArray>

#include <string>

namespace shape_builder_copy {

QByteArray blockBytes(const ShapeBuilderImpl &builder)
{
    QByteArray bytes;
    StorageInfo context(StorageInfo::formatBinary);
    BlockWriterXQC writer(&bytes, &context);
    writer.beginBlock(tagBuilder);
    builder.writeBlock(writer);
    writer.endBlock();
    return bytes;
}

void readBlockBytes(ShapeBuilderImpl &builder, const QByteArray &bytes)
{
    StorageInfo context(StorageInfo::formatBinary);
    BlockReaderXQC reader(bytes, &context);
    int tag = 0;
    if (!reader.nextTag(tag) || !reader.beginBlock())
        return;
    try {
        builder.readBlock(reader);
    } catch (const StorageInfo::BlockParserException &) {
        // Bytes this builder just wrote; a kind that cannot read them keeps its defaults.
    }
    reader.endBlock();
}

// The "root" element of an older stream's builder document; an empty element when the
// text is no document or has none.
bm::XmlElement legacyRoot(const QString &text)
{
    bm::XmlElement document;
    std::string error;
    if (!bm::readXmlTree(text.toStdString(), document, error))
        return bm::XmlElement();
    if (document.name == "root")
        return document;
    for (const bm::XmlElement &child : document.children)
        if (child.name == "root")
            return child;
    return bm::XmlElement();
}

} // namespace shape_builder_copy

// The generic clone would share what the builder holds; the block form copies it.
mvShapeBuilder ShapeBuilderImpl::cloneBuilder() const
{
    mvShapeBuilder copy(newInstance());
    ShapeBuilderImpl *target = copy.builderImpl();
    target->features = features;
    shape_builder_copy::readBlockBytes(*target, shape_builder_copy::blockBytes(*this));
    if (hasName())
        target->setName(name());
    return copy;
}

bool ShapeBuilderImpl::readLegacy(LegacyStreamReader &reader)
{
    const bm::XmlElement root = shape_builder_copy::legacyRoot(reader.readString());
    if (reader.failed())
        return false;
    if (StorageInfo *context = reader.context())
        return readXml(root, *context);
    StorageInfo context;
    return readXml(root, context);
}
