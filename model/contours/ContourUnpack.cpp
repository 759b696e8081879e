#include "model/contours/ContourImpl.h"

#include "model/core/Model.h"

void ContourImpl::setPackedNodes(const QByteArray &bytes)
{
    packedNodes = bytes;
}

void ContourImpl::unpackNodes()
{
    std::vector<PackedNodeRecord> records;
    const QByteArray bytes = packedNodes;
    packedNodes.clear();
    const PackedNodesStatus status = readPackedNodes(bytes, records);
    if (status != PackedNodesStatus::Read) {
        // The nodes stay as they were; a damaged form is said once and dropped.
        if (status != PackedNodesStatus::NegativeCount)
            mvModel::warning(QStringLiteral("Contour nodes not read: %1").arg(packedNodesStatusText(status)));
        return;
    }
    normalizeCurveRuns(records, closed);
    const int count = int(records.size());
    fitNodeCount(count);
    for (int i = 0; i < count; ++i) {
        const PackedNodeRecord &record = records[std::size_t(i)];
        NodeImpl *node = nodes.at(i).nodeImpl();
        node->position = QPointF(record.x, record.y);
        node->index = i;
        node->state = record.state;
        node->setOwner(this);
        if (record.state & NodeKind::SmartAngle) {
            node->setSmartAngleR(record.radius);
            node->setAttribute(QStringLiteral("validated_radius"), record.radius);
            node->state = record.state;
        }
    }
    applyPendingNames();
}

void ContourImpl::applyPendingNames()
{
    const QString hidden = QStringLiteral("._.");
    for (int i = 0; i < nodes.size(); ++i) {
        mvNode node = nodes.at(i);
        const QString name = pendingNames.value(i);
        node.setName(name.startsWith(hidden) ? QString() : name);
    }
}
