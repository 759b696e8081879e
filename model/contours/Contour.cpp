#include "model/contours/Contour.h"

mvContour::mvContour(const mvObject &other) : mvObject(dynamic_cast<ContourImpl *>(other.impl())) {}

mvContour::mvContour(ContourImpl *impl) : mvObject(impl) {}

mvContour mvContour::create()
{
    return mvContour(new ContourImpl);
}

mvContour::mvContour(const mvNodeList &nodes, bool closed) : mvContour(create())
{
    ContourImpl *contour = contourImpl();
    if (contour->appendNodes(nodes))
        contour->closed = closed;
}

namespace contour_making {

template <class Points> void appendPoints(mvContour &contour, const Points &points, int type, bool closed)
{
    ContourImpl *impl = contour.contourImpl();
    if (points.size() > kMaxContourNodes)
        return;
    impl->reserve(points.size());
    for (const QPointF &point : points)
        impl->appendNode(mvNode(point, type));
    if (closed) {
        impl->closed = true;
        return;
    }
    if (type == NodeType::Off && !impl->nodes.isEmpty()) {
        mvNode(impl->nodes.first()).setType(NodeType::On);
        mvNode(impl->nodes.last()).setType(NodeType::On);
    }
}

} // namespace contour_making

mvContour::mvContour(const QVector<QPointF> &points, int type, bool closed) : mvContour(create())
{
    contour_making::appendPoints(*this, points, type, closed);
}

mvContour::mvContour(const QList<QPointF> &points, int type, bool closed) : mvContour(create())
{
    contour_making::appendPoints(*this, points, type, closed);
}

mvContour::mvContour(const QRectF &rect) : mvContour(create())
{
    const QVector<QPointF> corners = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    contour_making::appendPoints(*this, corners, NodeType::On, false);
    setClosed(true, true);
}

mvContour::mvContour(const QLineF &line) : mvContour(create())
{
    contour_making::appendPoints(*this, QVector<QPointF>{line.p1(), line.p2()}, NodeType::On, false);
}

mvContour::mvContour(const bm::Contour *source, bool round) : mvContour(create())
{
    contourImpl()->setFromBmContour(source, round);
}

mvContour circleContour(const QPointF &center, double radius)
{
    const double k = 0.55197 * radius;
    const double cx = center.x();
    const double cy = center.y();
    const int on = NodeType::On;
    const int curve = NodeType::Curve;
    const int smooth = NodeKind::Smooth;
    const mvNodeList nodes = {
        mvNode(cx - radius, cy, on, smooth), mvNode(cx - radius, cy - k, curve), mvNode(cx - k, cy - radius, curve),
        mvNode(cx, cy - radius, on, smooth), mvNode(cx + k, cy - radius, curve), mvNode(cx + radius, cy - k, curve),
        mvNode(cx + radius, cy, on, smooth), mvNode(cx + radius, cy + k, curve), mvNode(cx + k, cy + radius, curve),
        mvNode(cx, cy + radius, on, smooth), mvNode(cx - k, cy + radius, curve), mvNode(cx - radius, cy + k, curve),
        mvNode(cx - radius, cy, on, smooth)};
    // Exact handles: a rounded circle would not be round at marker sizes.
    mvContour contour = mvContour::create();
    for (const mvNode &node : nodes)
        contour.contourImpl()->appendNodeRaw(node);
    return contour;
}
