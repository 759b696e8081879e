#include "model/shapes/ShapeData.h"

#include "model/shapes/ShapeHandleAccess.h"

#include <QSet>

int mvShapeData::nodesCount() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->nodesCount() : 0;
}

int mvShapeData::onCurveNodesCount() const
{
    const ShapeDataImpl *data = liveImpl();
    return data ? data->onCurveNodesCount() : 0;
}

bool mvShapeData::isComposite() const
{
    const ShapeDataImpl *data = liveImpl();
    return data && data->isComposite();
}

bool mvShapeData::isComponent() const
{
    const ShapeDataImpl *data = liveImpl();
    return data && data->isComponent();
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
    if (data->isComponent())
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
