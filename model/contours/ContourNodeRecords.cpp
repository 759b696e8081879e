#include "model/contours/ContourNodeRecords.h"

#include "model/contours/ContourImpl.h"

std::vector<ContourNodeRecord> contourNodeRecords(const ContourImpl &contour)
{
    std::vector<ContourNodeRecord> records;
    const mvNodeList &nodes = contour.nodeList();
    records.reserve(std::size_t(nodes.size()));
    for (const mvNode &node : nodes) {
        if (node.isNull())
            continue;
        records.emplace_back(node.x(), node.y(), quint16(node.nodeState()), node.smartAngleR(), node.name());
    }
    return records;
}

void assignNodeRecord(mvNode &node, const ContourNodeRecord &record)
{
    NodeImpl *impl = node.nodeImpl();
    impl->position = QPointF(record.x, record.y);
    impl->state = record.state;
    if (record.state & NodeKind::SmartAngle) {
        impl->setSmartAngleR(record.radius);
        impl->setAttribute(QStringLiteral("validated_radius"), record.radius);
    }
    node.setName(record.name);
}

bool appendNodeRecords(ContourImpl &contour, const std::vector<ContourNodeRecord> &records)
{
    for (const ContourNodeRecord &record : records) {
        mvNode node = mvNode::create();
        assignNodeRecord(node, record);
        if (!contour.appendNodeRaw(node))
            return false;
    }
    return true;
}
