#include "model/shapes/ShapeDataImpl.h"

#include "model/guides/SnapObjectImpl.h"

#include <algorithm>

// The guides keep their owner and links: whoever holds them on decides about them.
void ShapeDataImpl::clearGuidelines()
{
    guidelines.clear();
}

void ShapeDataImpl::addGuideline(const mvGuideLine &guide)
{
    SnapObjectImpl *adopted = guide.snapImpl();
    if (!adopted || guidelines.contains(guide))
        return;
    adopted->style = gsShapeGuideline;
    adopted->setOwner(this);
    guidelines.append(guide);
    notifier.changed();
    addReference(guide);
}

void ShapeDataImpl::removeGuideline(const mvGuideLine &guide)
{
    const int at = guidelines.indexOf(guide);
    if (at < 0)
        return;
    guidelines.removeAt(at);
    notifier.changed();
    removeReference(guide);
}

bool ShapeDataImpl::hasGuideline(const QString &name) const
{
    return std::any_of(guidelines.cbegin(), guidelines.cend(),
                       [&name](const mvGuideLine &guide) { return guide.name() == name; });
}
