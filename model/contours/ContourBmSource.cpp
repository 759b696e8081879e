#include "model/contours/ContourImpl.h"

#include "brelmark/geometry/contours/Contour.h"

namespace bm_source {

const QString hiddenNamePrefix = QStringLiteral("._.");

// The type/state word of a font-data node; -1 for a type it leaves alone.
int stateOf(const bm::Node &node)
{
    int state = 0;
    switch (node.kind) {
    case bm::bmMOVE:
    case bm::bmLINE:
        state = NodeType::On | (node.smooth ? NodeKind::Smooth : 0);
        break;
    case bm::bmOFFCURVE:
        state = NodeType::Off;
        break;
    case bm::bmCURVE:
        state = NodeType::Curve;
        break;
    default:
        return -1;
    }
    if (node.flags & bm::nfInterpolatedX)
        state |= NodeKind::InterpolatedX;
    if (node.flags & bm::nfInterpolatedY)
        state |= NodeKind::InterpolatedY;
    if (node.flags & bm::nfG2)
        state |= NodeKind::G2;
    return state;
}

void takeName(mvNode &node, const std::string &source)
{
    const QString name = QString::fromStdString(source);
    if (!name.isEmpty() && !name.startsWith(hiddenNamePrefix))
        node.setName(name);
    if (node.name().startsWith(hiddenNamePrefix))
        node.setName(QString());
}

} // namespace bm_source

void ContourImpl::setFromBmContour(const bm::Contour *source, bool round)
{
    packedNodes.clear();
    if (!source || source->nodes.size() > std::size_t(kMaxContourNodes)) {
        clearNodes();
        return;
    }
    const int count = int(source->nodes.size());
    fitNodeCount(count);
    int i = 0;
    for (const bm::Node &from : source->nodes) {
        mvNode node = nodes.at(i++);
        node.nodeImpl()->position = QPointF(from.point.x, from.point.y);
        bm_source::takeName(node, from.name);
        if (round)
            node.round();
        const int state = bm_source::stateOf(from);
        if (state >= 0)
            node.setState(state);
    }
    closed = !source->open;
    update();
}
