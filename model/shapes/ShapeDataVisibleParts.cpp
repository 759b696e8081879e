#include "model/shapes/ShapeDataImpl.h"

namespace visible_parts_detail {

// A copy of the contour's node at index when it is of that type at that point, so that
// whole nodes keep their names and flags; a new node otherwise.
mvNode nodeAt(const mvNodeList &nodes, int index, int type, const QPointF &position)
{
    if (!nodes.isEmpty()) {
        const mvNode source = nodes.at(index % nodes.size());
        if ((source.nodeType() & type) && source.position() == position)
            return mvNode(source.clone());
    }
    return mvNode(position, type);
}

int controlType(const CurveEx &piece)
{
    return piece.countPoints == 3 ? NodeType::Off : NodeType::Curve;
}

// The nodes of one stretch: its start, then per piece the control points and the end.
void appendStretchNodes(const QVector<CurveEx> &pieces, const mvNodeList &source, mvNodeList &out)
{
    if (pieces.isEmpty())
        return;
    const CurveEx &first = pieces.first();
    out.append(nodeAt(source, first.leftIdx, NodeType::On, first.p0()));
    for (const CurveEx &piece : pieces) {
        for (int k = 1; k + 1 < piece.countPoints; ++k)
            out.append(nodeAt(source, piece.leftIdx + k, controlType(piece), piece.points[k]));
        out.append(nodeAt(source, piece.rightIdx, NodeType::On, piece.p1()));
    }
}

QVector<VisibleSegment> keptLoops(const QVector<VisibleSegment> &records, int mode)
{
    if (mode & 2)
        return records;
    QVector<VisibleSegment> kept;
    for (const VisibleSegment &record : records)
        if (!record.hidden)
            kept.append(record);
    return kept;
}

} // namespace visible_parts_detail

mvContour ShapeDataImpl::visibleContour(const mvContour &contour, int mode) const
{
    const ContourImpl *impl = contour.contourImpl();
    if (!impl || impl->isReleased() || !impl->isClosed() || visibleSegmentMap.isEmpty())
        return contour;
    const QVector<VisibleSegment> *records = visibleSegmentMap.find(impl);
    if (!records)
        return contour;
    const QVector<VisibleSegment> loops = visible_parts_detail::keptLoops(*records, mode);
    if (loops.isEmpty())
        return contour;
    const mvNodeList &source = contour.nodes();
    mvNodeList nodes;
    for (int i = 0; i < loops.size(); ++i) {
        QVector<CurveEx> pieces;
        contour.appendStretch(loops.at(i).endParam, loops.at((i + 1) % loops.size()).startParam, pieces);
        visible_parts_detail::appendStretchNodes(pieces, source, nodes);
        if (!nodes.isEmpty())
            nodes.removeLast();
    }
    if (nodes.size() < 2)
        return contour;
    return mvContour(nodes, true);
}

void ShapeDataImpl::visibleContours(QList<mvContour> &out, int mode)
{
    buildVisibleSegmentMap();
    out.reserve(out.size() + contours.size());
    for (const mvContour &contour : qAsConst(contours)) {
        const mvContour visible = visibleContour(contour, mode);
        if (!visible.isNull() && visible.nodesCount() > 1)
            out.append(visible);
    }
}

bool ShapeDataImpl::visibleSegments(QVector<VisibleSegment> &out)
{
    if (contours.isEmpty())
        return false;
    buildVisibleSegmentMap();
    out.reserve(out.size() + 16);
    for (const VisibleSegmentMap::Entry &entry : visibleSegmentMap.entries())
        out += entry.second;
    return !out.isEmpty();
}

bool ShapeDataImpl::visibleSegmentsAt(const QPointF &point)
{
    QVector<VisibleSegment> records;
    if (!visibleSegments(records))
        return false;
    for (const VisibleSegment &record : qAsConst(records))
        if (record.cornerContains(point))
            return true;
    return false;
}
