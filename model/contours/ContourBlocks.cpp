// The contour's tagged block: compact binary packages keep the nodes packed, JSON
// packages as text entries, in-memory snapshots as node objects.
#include "model/contours/ContourImpl.h"

#include "model/contours/ContourNameList.h"
#include "model/contours/ContourNodeRecords.h"
#include "model/contours/ContourText.h"
#include "model/core/ObjectExtra.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/StorageInfo.h"

namespace contourblocks {

// The older unnamed block that holds the same entries as "names".
constexpr int legacyNamesBlockTag = 85;

bool isSnapshot(const StorageInfo *context) { return context && context->mode() == StorageInfo::formatIdentity; }

QMap<int, QString> namesByIndex(const mvNodeList &nodes)
{
    QMap<int, QString> names;
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes.at(i).hasName())
            names.insert(i, nodes.at(i).name());
    }
    return names;
}

void writeNodeObjects(const mvNodeList &nodes, BlockWriter &writer)
{
    if (!writer.beginArray(tagNodes, nodes.size()))
        return;
    for (const mvNode &node : nodes)
        writer.writeObject(noBlockTag, node);
    writer.endArray();
}

std::vector<PackedNodeRecord> packedRecords(const mvNodeList &nodes)
{
    std::vector<PackedNodeRecord> records;
    records.reserve(std::size_t(nodes.size()));
    for (const mvNode &node : nodes)
        records.push_back(PackedNodeRecord{node.x(), node.y(), quint16(node.nodeState()), node.smartAngleR()});
    return records;
}

// Where the closed flag comes from: "closed" when written, else the opposite of "open",
// else open, except in JSON packages, whose writer leaves closed contours unmarked.
struct ClosedTags {
    bool closedSeen = false;
    bool closedValue = false;
    bool openSeen = false;
    bool openValue = false;

    bool closed(const StorageInfo *context) const
    {
        if (closedSeen)
            return closedValue;
        if (openSeen)
            return !openValue;
        return context && context->mode() == StorageInfo::formatJSON;
    }
};

} // namespace contourblocks

void ContourImpl::writeBlock(BlockWriter &writer) const
{
    const mvNodeList &list = nodeList();
    if (hasName())
        writer.writeBytesAlways(tagName, name().toUtf8());
    if (writer.isJson())
        writer.writeBool(tagOpen, !closed, false);
    else
        writer.writeBool(tagClosed, closed, false);
    QMap<int, QString> names;
    if (contourblocks::isSnapshot(writer.context())) {
        contourblocks::writeNodeObjects(list, writer);
        names = contourblocks::namesByIndex(list);
    } else if (writer.hasFlag(BlockWriter::kindBinary)) {
        writer.writeBytes(tagNodesData, writePackedNodes(contourblocks::packedRecords(list)));
        names = contourblocks::namesByIndex(list);
    } else if (writer.isJson()) {
        writeNodesText(*this, writer);
    }
    writeNodeNameList(writer, names);
    writer.writeTransform(tagTx, transform);
}

bool ContourImpl::readBlock(BlockReader &reader)
{
    closed = false;
    pendingNames.clear();
    if (hasName())
        extra().name.clear();
    packedNodes.clear();
    transform = QTransform();
    const StorageInfo *context = reader.context();
    const bool keepPacked = context && context->keepPackedNodes;
    contourblocks::ClosedTags closedTags;
    int tag = 0;
    while (reader.nextTag(tag)) {
        bool read = true;
        if (tag == tagTx) {
            if (reader.beginBlock()) {
                reader.readTransform(transform);
                reader.endBlock();
            }
        } else if (tag == tagNames || tag == contourblocks::legacyNamesBlockTag) {
            const bool opened = tag == tagNames ? reader.beginArray() : reader.beginBlock();
            if (opened) {
                read = readNodeNameEntries(reader, pendingNames);
                tag == tagNames ? reader.endArray() : reader.endBlock();
            }
        } else if (tag == tagNodes) {
            read = contourblocks::isSnapshot(context) ? readNodeObjects(reader) : readNodeTexts(reader);
        } else if (tag == tagNodesData) {
            read = readNodesData(reader, keepPacked);
        } else if (tag == tagClosed) {
            closedTags.closedSeen = true;
            reader.readBool(closedTags.closedValue);
        } else if (tag == tagOpen) {
            closedTags.openSeen = true;
            reader.readBool(closedTags.openValue);
        } else if (tag == tagName) {
            reader.readText(extra().name);
            freeExtraIfEmpty();
        } else {
            read = false;
        }
        if (!read)
            return false;
    }
    closed = closedTags.closed(context);
    if (!keepPacked)
        applyPendingNames();
    return !reader.hasErrors();
}

bool ContourImpl::readNodeObjects(BlockReader &reader)
{
    clearNodes();
    if (!reader.beginArray())
        return true;
    while (!reader.atBlockEnd() && !reader.hasErrors()) {
        mvObject object;
        reader.readTypedObject(object, ModelType::Node);
        mvNode node(object);
        if (node.isNull())
            continue;
        if (!appendNodeRaw(node)) {
            reader.addError(QStringLiteral("Contour with more than %1 nodes").arg(kMaxContourNodes));
            return false;
        }
    }
    reader.endArray();
    return true;
}

bool ContourImpl::readNodeTexts(BlockReader &reader)
{
    clearNodes();
    if (!reader.beginArray())
        return true;
    int tag = 0;
    while (!reader.atBlockEnd() && reader.nextTag(tag)) {
        QString entry;
        reader.readString(entry);
        const int first = nodes.size();
        QString error;
        if (!parseNodesText(*this, entry, &error)) {
            reader.addError(error);
            return false;
        }
        // Names came inside the entries; keep them for when the pending names are applied.
        for (int i = first; i < nodes.size(); ++i) {
            if (nodes.at(i).hasName() && !pendingNames.contains(i))
                pendingNames.insert(i, nodes.at(i).name());
        }
    }
    reader.endArray();
    return true;
}

bool ContourImpl::readNodesData(BlockReader &reader, bool keepPacked)
{
    QByteArray bytes;
    reader.readBytes(bytes);
    if (keepPacked) {
        setPackedNodes(bytes);
        return true;
    }
    std::vector<PackedNodeRecord> records;
    const PackedNodesStatus status = readPackedNodes(bytes, records);
    if (status == PackedNodesStatus::NegativeCount)
        return true;
    if (status != PackedNodesStatus::Read) {
        reader.addError(QStringLiteral("Contour nodes not read: %1").arg(packedNodesStatusText(status)));
        return false;
    }
    setPackedNodes(bytes);
    unpackNodes();
    return true;
}
