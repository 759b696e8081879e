#include "model/shapes/Shape.h"

#include "model/shapes/ShapeHandleAccess.h"

namespace shape_style_access {

// Stores the value and notifies when it differs from the field.
template <class T> void assignNotified(ShapeImpl *shape, T ShapeImpl::*field, const T &value)
{
    if (!shape || shape->*field == value)
        return;
    shape->*field = value;
    shape->notifyChanged();
}

template <class T> T fieldOr(const ShapeImpl *shape, T ShapeImpl::*field, const T &fallback)
{
    return shape ? shape->*field : fallback;
}

} // namespace shape_style_access

QPen mvShape::pen() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::pen, QPen());
}

void mvShape::setPen(const QPen &pen)
{
    ShapeImpl *shape = liveImpl();
    if (!shape)
        return;
    shape->penIndex = -1;
    shape->inkBox = QRectF();
    shape_style_access::assignNotified(shape, &ShapeImpl::pen, pen);
}

void mvShape::setPenColor(const QColor &color)
{
    ShapeImpl *shape = liveImpl();
    if (!shape)
        return;
    QPen pen = shape->pen;
    pen.setColor(color);
    if (color.alpha() != 0) {
        if (pen.style() == Qt::NoPen) {
            pen.setStyle(Qt::SolidLine);
            pen.setJoinStyle(Qt::MiterJoin);
            pen.setCapStyle(Qt::FlatCap);
        }
        if (pen.widthF() == 0)
            pen.setWidthF(1);
    }
    setPen(pen);
}

QBrush mvShape::brush() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::brush, QBrush());
}

void mvShape::setBrush(const QBrush &brush)
{
    ShapeImpl *shape = liveImpl();
    if (!shape)
        return;
    shape->brushIndex = -1;
    shape_style_access::assignNotified(shape, &ShapeImpl::brush, brush);
}

void mvShape::setPenIndex(int index)
{
    if (ShapeImpl *shape = liveImpl())
        shape->penIndex = index;
}

void mvShape::setBrushIndex(int index)
{
    if (ShapeImpl *shape = liveImpl())
        shape->brushIndex = index;
}

double mvShape::opacity() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::opacity, 1.0);
}

void mvShape::setOpacity(double opacity)
{
    shape_style_access::assignNotified(liveImpl(), &ShapeImpl::opacity, opacity);
}

bool mvShape::selected() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::selected, false);
}

void mvShape::setSelected(bool on)
{
    shape_style_access::assignNotified(liveImpl(), &ShapeImpl::selected, on);
}

bool mvShape::active() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::active, false);
}

void mvShape::setActive(bool on)
{
    if (ShapeImpl *shape = liveImpl())
        shape->active = on;
}

bool mvShape::excluded() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::excluded, false);
}

void mvShape::setExcluded(bool on)
{
    shape_style_access::assignNotified(liveImpl(), &ShapeImpl::excluded, on);
}

bool mvShape::contentLocked() const
{
    const ShapeImpl *shape = liveImpl();
    return shape && shape->isContentLocked();
}

void mvShape::setContentLocked(bool on)
{
    shape_style_access::assignNotified(liveImpl(), &ShapeImpl::contentLocked, on);
}

bool mvShape::nonSpacing() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::nonSpacing, false);
}

// Layers are not part of this build; the owning layers' ink boxes join here with them.
void mvShape::setNonSpacing(bool on)
{
    ShapeImpl *shape = liveImpl();
    if (!shape || shape->nonSpacing == on)
        return;
    shape->inkBox = QRectF();
    shape->nonSpacing = on;
    shape->notifyChanged();
}

bool mvShape::horzReflection() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::horzReflection, false);
}

bool mvShape::vertReflection() const
{
    return shape_style_access::fieldOr(liveImpl(), &ShapeImpl::vertReflection, false);
}

void mvShape::setReflected(bool horizontal, bool vertical)
{
    if (ShapeImpl *shape = liveImpl()) {
        shape->horzReflection = horizontal;
        shape->vertReflection = vertical;
    }
}
