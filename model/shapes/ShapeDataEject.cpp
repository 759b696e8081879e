#include "model/shapes/ShapeDataImpl.h"

#include "model/geometry/CoordinateRounding.h"
#include "model/geometry/Rounding.h"
#include "model/shapes/ShapeImpl.h"
#include "model/shapes/builders/ShapeBuilderImpl.h"

namespace shape_eject {

QTransform withRoundedTranslation(const QTransform &m)
{
    if (!coordinateRoundingSwitch())
        return m;
    return QTransform(m.m11(), m.m12(), m.m13(), m.m21(), m.m22(), m.m23(), roundHalfAwayValue(m.dx()),
                      roundHalfAwayValue(m.dy()), m.m33());
}

mvShape separateShape(const mvShape &member, bool clone)
{
    if (clone)
        return mvShape(member.clone());
    mvShape copy(member.shapeData());
    copy.assignStyle(member);
    return copy;
}

void placeUnder(const mvShape &copy, const mvShape &member, const mvShape &holder)
{
    ShapeImpl *shape = copy.shapeImpl();
    shape->setMatrix(withRoundedTranslation(member.shapeImpl()->matrix() * holder.shapeImpl()->matrix()));
    shape->transformObject.changed();
    shape->inkBox = QRectF();
}

} // namespace shape_eject

QList<mvShape> ShapeDataImpl::ejectTo(const mvShape &holder, bool clone, bool transform)
{
    QList<mvShape> result;
    const QList<mvShape> members = includes.listImpl()->shapes;
    for (const mvShape &member : members) {
        if (!isLiveObject(member))
            continue;
        const mvShape copy = shape_eject::separateShape(member, clone);
        ShapeImpl *shape = copy.shapeImpl();
        if (!shape)
            continue;
        if (shape->hasObjectFlag(ofHistory))
            shape->ensureBaseState(0);
        result.append(copy);
        if (transform && holder.shapeImpl())
            shape_eject::placeUnder(copy, member, holder);
        if (!clone)
            removeInclude(member);
        shape->notifyChanged();
    }
    return result;
}

QTransform ShapeDataImpl::topCompositeTransform(const QTransform &input)
{
    const QList<mvShape> members = includes.listImpl()->shapes;
    if (members.size() != 1 || !isLiveObject(members.first()))
        return input;
    const QTransform matrix = members.first().shapeImpl()->matrix();
    absorbInclude(members.first());
    return matrix * input;
}

// The member's content becomes this data's own: its builder, copies of its contours, its
// guides and its members. A second shape over the member's data keeps that data alive
// while the member leaves.
void ShapeDataImpl::absorbInclude(const mvShape &member)
{
    mvShape keeper(member.shapeData());
    keeper.assignStyle(member);
    ShapeDataImpl *source = keeper.shapeData().shapeDataImpl();
    clearIncludes();
    if (source == this)
        return;
    takeBuilderOf(*source);

    const QList<mvContour> sourceContours = source->contours;
    clearContours();
    for (const mvContour &contour : sourceContours)
        adoptContour(mvContour(contour.clone()));
    invalidateGeometry();
    visibleSegmentsValid = false;
    notifyChanged();
    guidelines = source->guidelines;
    source->clearContours();

    ShapeListImpl *sourceList = source->includes.listImpl();
    const QList<mvShape> sourceMembers = sourceList->shapes;
    sourceList->clear();
    for (const mvShape &shape : sourceMembers) {
        includes.listImpl()->append(shape);
        if (ShapeImpl *moved = shape.shapeImpl(); moved && moved->owner != this)
            moved->setOwner(this, 1);
    }
}

// Unbinding a builder frees the owners of the members it leaves: the builder moves before
// the members do.
void ShapeDataImpl::takeBuilderOf(ShapeDataImpl &source)
{
    const mvShapeBuilder taken = source.builder;
    if (builder == taken) {
        source.builderActive = false;
        source.builder = mvNull();
        return;
    }
    source.deactivateBuilder(true);
    source.builder = mvNull();
    deactivateBuilder(true);
    builder = taken;
    activateBuilder();
}
