#pragma once

#include "model/contours/CurveEx.h"
#include "model/contours/Node.h"
#include "model/contours/PackedNodes.h"

#include <QByteArray>
#include <QMap>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

namespace bm {
class Contour;
}

// The name of a tag of the 2015 packages, for messages; "tag: <id>" for an unknown one.
QString debugTagName(int tag);

// One outline contour: its nodes in order, the closed flag, a transformation and the
// caches derived from the nodes. A contour read from a package may hold its nodes
// packed until the first operation that needs them.
class ContourImpl : public ObjectImpl {
public:
    ContourImpl() = default;
    ~ContourImpl() override;

    // Object slots.
    void accept(Visitor &visitor) override;
    int typeId() const override;
    // Re-validates after loading or bulk changes.
    bool update() override;
    // Also drops the caches.
    void notifyChanged() override;
    void release() override;
    bool isValid() const override;
    mvObject clone() const override;
    QString tag() const override;
    // The XML element, the tagged block and the 2015 stream.
    void writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &context) const override;
    bool readXml(const bm::XmlElement &element, ObjectIOContext &context) override;
    void writeBlock(BlockWriter &writer) const override;
    bool readLegacy(LegacyStreamReader &reader) override;
    bool readBlock(BlockReader &reader) override;
    // Same closed flag and node for node equal (nodes' own isEqual).
    bool isEqual(const mvObject &other) const override;
    void aboutToDelete() override;
    void remove(const mvObject &child) override;

    // Packed nodes.
    bool isPacked() const { return !packedNodes.isEmpty(); }
    // Every operation that reads or changes the nodes calls this first.
    void ensureUnpacked() const
    {
        if (isPacked())
            const_cast<ContourImpl *>(this)->unpackNodes();
    }
    void unpackNodes();
    // Keeps the bytes of a "nodesData" block for later; the names wait beside them.
    void setPackedNodes(const QByteArray &bytes);
    const QByteArray &packedBytes() const { return packedNodes; }
    void applyPendingNames();

    // Node list. None of these notifies; the caller does when its edit is done.
    const mvNodeList &nodeList() const
    {
        ensureUnpacked();
        return nodes;
    }
    int nodeCount() const { return nodeList().size(); }
    // Owner, index, rounding (when the switch is on), append. False when the contour
    // is full.
    bool appendNode(const mvNode &node);
    // The same without rounding.
    bool appendNodeRaw(const mvNode &node);
    bool appendNodes(const mvNodeList &list);
    void setNodes(const mvNodeList &list, bool keepSelection);
    void setFromBmContour(const bm::Contour *source, bool round);
    // The list becomes these node objects; renumbers and notifies.
    bool replaceNodes(const mvNodeList &list);
    void clearNodes();
    void renumberNodes();
    void assignOwner();
    void dropFirst();
    void dropLast();
    mvNode takeFirst();
    mvNode takeLast();
    // Takes the node out of the list without renumbering.
    bool removeOne(const mvNode &node);
    // Moves the other contour's nodes here, after this contour's nodes (append) or
    // before them (prependContour); the other contour ends empty and open.
    void append(const mvObject &contour);
    void prependContour(const mvObject &contour);
    void reserve(int count);

    bool isClosed() const { return closed; }
    // Without adjustment only the flag. With it: closing drops a last on-curve node that
    // repeats the first, opening appends a copy of the first node.
    void setClosed(bool flag, bool adjust);

    // The nodes become those of the segments in order (a shared quadratic on-curve
    // point implied by its off-curve neighbours is left out); renumbers and notifies.
    void setNodesFromSegments(const QVector<CurveEx> &list);

    void validateRadii();
    void selectionChanged();

    // The shape data holding the contour; no reference is held.
    void setOwnerData(ObjectImpl *data) { ownerData = data; }
    ObjectImpl *ownerDataImpl() const { return ownerData; }
    mvObject ownerObject() const;
    bool isWatched() const { return watched; }
    void setWatched(bool on) { watched = on; }

    // Resets every cache derived from the nodes.
    void invalidateGeometry();

    // Packed form not yet turned into nodes; empty whenever nodes is current.
    QByteArray packedNodes;
    // Node names that came with packed nodes, by node index; applied after unpacking.
    QMap<int, QString> pendingNames;
    int cloneDepth = 0;
    // 0 unknown, 1 some nodes selected, 3 all, 4 none.
    int selectionKind = 0;
    ObjectImpl *ownerData = nullptr;
    mvNodeList nodes;
    bool closed = false;
    bool paramsClosed = false;
    double cachedArea = 0;
    bool cachedAreaValid = false;
    // -1 also marks the segment cache stale.
    int currentSegmentIndex = -1;
    double closedT0 = 0;
    int segmentCount = 0;
    bool watched = false;
    bool pathsDirty = true;
    QTransform transform;
    QRectF bounds;
    QVector<CurveEx> segments;
    // The entry of segments at currentSegmentIndex, as evaluation uses it.
    CurveEx currentSegment;
    QPainterPath outlinePath;
    QPainterPath selectedPath;
    QPainterPath unselectedPath;

private:
    bool adoptNode(const mvNode &node, bool round);
    // The parts of a block read; false with a message in the reader for bad input.
    bool readNodeObjects(BlockReader &reader);
    bool readNodeTexts(BlockReader &reader);
    bool readNodesData(BlockReader &reader, bool keepPacked);
    void takeLegacyRecords(const std::vector<PackedNodeRecord> &records);
    void resizeWithDefaultNodes(int count);
    // Surplus nodes leave with a null owner, missing ones are new default nodes.
    void fitNodeCount(int count);
};
