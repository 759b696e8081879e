#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeHandleAccess.h"

#include <QSet>

int mvShapeData::nodesCount() const
{
    int count = 0;
    if (const ShapeDataImpl *data = liveImpl())
        for (const mvContour &contour : data->contours)
            count += contour.isNull() ? 0 : contour.nodesCount();
    return count;
}

int mvShapeData::onCurveNodesCount() const
{
    int count = 0;
    if (const ShapeDataImpl *data = liveImpl())
        for (const mvContour &contour : data->contours)
            if (!contour.isNull())
                for (const mvNode &node : contour.nodes())
                    count += node.isOff() ? 0 : 1;
    return count;
}

bool mvShapeData::isComposite() const
{
    const ShapeDataImpl *data = liveImpl();
    if (!data || !shape_handle::isLive(data->builder))
        return false;
    return shape_handle::hasComponentBuilder(data) || !data->includes.shapes().isEmpty();
}

bool mvShapeData::isComponent() const
{
    return shape_handle::hasComponentBuilder(liveImpl());
}

// The component builder is not part of this build: no data names a glyph or layer.
QString mvShapeData::componentGlyph() const
{
    return QString();
}

void mvShapeData::setComponentGlyph(const QString &) {}

QString mvShapeData::componentLayer() const
{
    return QString();
}

void mvShapeData::setComponentLayer(const QString &) {}

namespace shape_data_composition {

bool hasComponents(const ShapeDataImpl *data, QSet<const ShapeDataImpl *> &seen)
{
    if (!data || seen.contains(data))
        return false;
    seen.insert(data);
    if (shape_handle::hasComponentBuilder(data))
        return true;
    for (const mvShape &member : data->includes.shapes())
        if (hasComponents(shape_handle::liveData(member), seen))
            return true;
    return false;
}

} // namespace shape_data_composition

bool mvShape::hasComponents() const
{
    QSet<const ShapeDataImpl *> seen;
    return shape_data_composition::hasComponents(shape_handle::liveData(*this), seen);
}
