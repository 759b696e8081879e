#include "model/shapes/Shape.h"

#include "model/shapes/NodeSearch.h"
#include "model/shapes/ShapeHandleAccess.h"

namespace shape_named_nodes {

constexpr double kNameReach = 32.0;

} // namespace shape_named_nodes

void mvShape::collectNamedNodes(NamedNodeRecords &out) const
{
    const QTransform matrix = transform();
    for (const mvContour &contour : shape_handle::contoursOf(*this)) {
        if (contour.isNull())
            continue;
        for (const mvNode &node : contour.nodes())
            if (node.hasName())
                out.append({matrix.map(node.position()), node.nodeState(), node.name()});
    }
}

void mvShape::restoreNamedNodes(const NamedNodeRecords &records)
{
    const QList<mvContour> &contours = shape_handle::contoursOf(*this);
    for (const mvContour &contour : contours)
        if (!contour.isNull())
            for (mvNode node : contour.nodes())
                node.setName(QString());
    const QTransform back = transform().inverted();
    for (const NamedNodeRecord &record : records) {
        mvNode found = nearestNodeOfType(contours, back.map(record.position), record.state & NodeType::AnyNodeMask,
                                         shape_named_nodes::kNameReach);
        if (!found.isNull())
            found.setName(record.name);
    }
}

void mvShape::transferNodeNames(const mvShape &other) const
{
    const ShapeImpl *shape = liveImpl();
    const ShapeDataImpl *target = shape_handle::liveData(other);
    if (!shape || !target)
        return;
    const QTransform toOther = shape->matrix() * other.transform().inverted();
    for (const mvContour &contour : shape_handle::contoursOf(*this)) {
        if (contour.isNull())
            continue;
        for (const mvNode &node : contour.nodes()) {
            mvNode found = nearestNodeOfType(target->contours, toOther.map(node.position()), node.nodeType(),
                                             shape_named_nodes::kNameReach);
            if (!found.isNull() && found.name() != node.name())
                found.setName(node.name());
        }
    }
}
