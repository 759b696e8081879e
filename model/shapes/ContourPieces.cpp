#include "model/shapes/ContourPieces.h"

#include "model/segments/ContourSegment.h"
#include "model/segments/ContourSegmentWalk.h"

#include "brelmark/geometry/contours/Contour.h"

#include <algorithm>
#include <cmath>

namespace contourpieces {

QVector<CurveEx> placedCurves(const mvContour &contour, const QTransform &placement)
{
    QVector<CurveEx> curves;
    const ContourImpl *impl = contour.contourImpl();
    if (!impl || impl->isReleased())
        return curves;
    const QTransform placed = impl->transform * placement;
    forEachContourSegment(contour, [&](const CurveEx &segment) {
        CurveEx copy = segment;
        copy.applyTransform(placed);
        curves.append(copy);
    });
    return curves;
}

QList<double> crossingParams(const QVector<CurveEx> &knife, const QVector<CurveEx> &other)
{
    QList<double> params;
    for (int i = 0; i < knife.size(); ++i) {
        const ContourSegment segment(knife.at(i));
        QList<double> local;
        for (const CurveEx &crossed : other)
            segment.intersect(crossed, nullptr, &local, nullptr);
        for (double t : qAsConst(local))
            params.append(i + t);
    }
    return params;
}

QPointF pointAt(const QVector<CurveEx> &curves, double t)
{
    if (curves.isEmpty())
        return QPointF();
    const double held = std::clamp(t, 0.0, double(curves.size()));
    const int index = std::min(int(std::floor(held)), curves.size() - 1);
    return curves.at(index).pointAt(held - index);
}

QVector<CurveEx> stretch(const QVector<CurveEx> &curves, double lo, double hi)
{
    QVector<CurveEx> pieces;
    const int first = std::max(0, int(std::floor(lo)));
    const int last = std::min(curves.size() - 1, int(std::ceil(hi)) - 1);
    for (int i = first; i <= last; ++i) {
        const double a = std::max(lo - i, 0.0);
        const double b = std::min(hi - i, 1.0);
        if (b > a)
            pieces.append(curves.at(i).subSegment(a, b));
    }
    return pieces;
}

namespace detail {

int fontKind(const mvNode &node, bool first)
{
    if (node.isCurve())
        return bm::bmCURVE;
    if (node.isOff())
        return bm::bmOFFCURVE;
    return first ? bm::bmMOVE : bm::bmLINE;
}

std::uint32_t fontFlags(int state)
{
    std::uint32_t flags = 0;
    if (state & NodeKind::InterpolatedX)
        flags |= bm::nfInterpolatedX;
    if (state & NodeKind::InterpolatedY)
        flags |= bm::nfInterpolatedY;
    if (state & NodeKind::G2)
        flags |= bm::nfG2;
    return flags;
}

} // namespace detail

void drawTo(const mvContour &contour, bm::Contour &target, const QTransform &transform)
{
    const ContourImpl *impl = contour.contourImpl();
    if (!impl || impl->isReleased())
        return;
    target.open = !impl->isClosed();
    bool first = true;
    for (const mvNode &node : impl->nodeList()) {
        const QPointF p = transform.map(node.position());
        bm::Node out(detail::fontKind(node, first), bm::Point{p.x(), p.y()}, node.isSmooth());
        out.flags = detail::fontFlags(node.nodeState());
        out.name = node.name().toStdString();
        target.nodes.push_back(out);
        first = false;
    }
}

} // namespace contourpieces
