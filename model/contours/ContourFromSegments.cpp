#include "model/contours/Contour.h"

namespace segment_nodes {

// A quadratic run's on-curve point that sits midway between its off-curve neighbours
// is implied by them; the text and file forms leave it out.
bool lastIsImpliedOn(const mvNodeList &list, const QPointF &nextControl)
{
    const int n = list.size();
    if (n <= 2)
        return false;
    const mvNode &last = list.at(n - 1);
    const mvNode &before = list.at(n - 2);
    if (!last.isOn() || !before.isOff())
        return false;
    const QPointF middle = (before.position() + nextControl) / 2;
    return (last.position() - middle).manhattanLength() <= 0.001;
}

void appendSegment(mvNodeList &list, const CurveEx &segment)
{
    const QPointF *p = segment.points;
    switch (segment.countPoints) {
    case 4:
        list << mvNode(p[1], NodeType::Curve) << mvNode(p[2], NodeType::Curve);
        break;
    case 3:
        if (lastIsImpliedOn(list, p[1]))
            list.removeLast();
        list << mvNode(p[1], NodeType::Off);
        break;
    default:
        break;
    }
    list << mvNode(segment.p1(), NodeType::On);
}

} // namespace segment_nodes

void ContourImpl::setNodesFromSegments(const QVector<CurveEx> &list)
{
    if (list.isEmpty())
        return;
    mvNodeList built;
    built << mvNode(list.first().p0(), NodeType::On);
    for (const CurveEx &segment : list)
        segment_nodes::appendSegment(built, segment);
    replaceNodes(built);
}

mvContour::mvContour(const CurveEx &segment) : mvContour(create())
{
    if (segment.countPoints < 2 || segment.countPoints > 4)
        return;
    ContourImpl *contour = contourImpl();
    const QPointF *p = segment.points;
    const int handle = segment.countPoints == 3 ? NodeType::Off : NodeType::Curve;
    contour->appendNode(mvNode(p[0], NodeType::On));
    for (int i = 1; i + 1 < segment.countPoints; ++i)
        contour->appendNode(mvNode(p[i], handle));
    contour->appendNode(mvNode(p[segment.countPoints - 1], NodeType::On));
}

mvContour::mvContour(const QVector<CurveEx> &segments, bool closed) : mvContour(create())
{
    ContourImpl *contour = contourImpl();
    contour->setNodesFromSegments(segments);
    contour->setClosed(closed, true);
}
