#include "model/guides/SnapObjectImpl.h"

#include "model/core/ObjectExtra.h"

#include <vector>

SnapObjectImpl::~SnapObjectImpl() = default;

void SnapObjectImpl::release()
{
    HistObjectImpl::release();
    owner.reset();
}

double SnapObjectImpl::distanceTo(const QPointF &, uint) const
{
    return kNoDistance;
}

QPointF SnapObjectImpl::offsetTo(const QPointF &, uint) const
{
    return QPointF();
}

void SnapObjectImpl::setSnapTolerance(double) {}

void SnapObjectImpl::setZone(bool on)
{
    zone = on;
    if (on)
        hint = false;
}

void SnapObjectImpl::setHint(bool on)
{
    hint = on;
    if (on)
        zone = false;
}

bool SnapObjectImpl::isMeasurementLine() const
{
    return style == gsCustomFontGuideline && name() == QLatin1String("m") &&
           snapFlag(mvSnaps::RoleOrdinates) == mvSnaps::Horizontal;
}

bool SnapObjectImpl::removeConstraint(const mvObject &object)
{
    for (int i = 0; i < constraints.size(); ++i) {
        if (constraints.at(i) == object) {
            constraints.removeAt(i);
            return true;
        }
    }
    return false;
}

void SnapObjectImpl::setOwner(ObjectImpl *holder)
{
    owner.reset();
    if (!holder)
        return;
    owner.attach(holder);
    owner.setWeak(true);
}

void SnapObjectImpl::notifyCanvasItems()
{
    const ObjectExtra *record = extraIfAny();
    if (!record)
        return;
    constexpr int guideLineItemType = 1027;
    std::vector<mvObject> items;
    for (ObjectImpl *referrer : record->referrers)
        if (referrer->typeId() == guideLineItemType)
            items.emplace_back(referrer);
    for (const mvObject &item : items)
        item.impl()->notifyChanged();
}
