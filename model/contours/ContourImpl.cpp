#include "model/contours/ContourImpl.h"

#include "model/core/Visitor.h"

ContourImpl::~ContourImpl() = default;

void ContourImpl::accept(Visitor &visitor)
{
    ensureUnpacked();
    const mvNodeList list = nodes;
    for (mvNode node : list) {
        if (visitor.stop)
            return;
        node.accept(visitor);
    }
}

int ContourImpl::typeId() const
{
    return ModelType::Contour;
}

void ContourImpl::notifyChanged()
{
    ObjectImpl::notifyChanged();
    invalidateGeometry();
}

void ContourImpl::invalidateGeometry()
{
    bounds = QRectF();
    cachedArea = 0;
    cachedAreaValid = false;
    currentSegmentIndex = -1;
    outlinePath = QPainterPath();
    selectedPath = QPainterPath();
    unselectedPath = QPainterPath();
    pathsDirty = true;
    selectionKind = 0;
}

void ContourImpl::release()
{
    ObjectImpl::release();
    const mvNodeList list = nodes;
    for (mvNode node : list)
        node.release();
    ownerData = nullptr;
}

bool ContourImpl::isValid() const
{
    return nodeCount() > 1;
}

// A copy is exact: the rounding switch does not reshape it.
mvObject ContourImpl::clone() const
{
    mvContour copy = mvContour::create();
    ContourImpl *target = copy.contourImpl();
    target->reserve(nodeCount());
    for (const mvNode &node : nodeList())
        target->appendNodeRaw(mvNode(node.clone()));
    target->closed = closed;
    return copy;
}

QString ContourImpl::tag() const
{
    return QStringLiteral("contour");
}

bool ContourImpl::isEqual(const mvObject &other) const
{
    const ContourImpl *contour = dynamic_cast<const ContourImpl *>(other.impl());
    if (!contour || contour->typeId() != ModelType::Contour)
        return false;
    if (contour->closed != closed)
        return false;
    const mvNodeList &mine = nodeList();
    const mvNodeList &theirs = contour->nodeList();
    if (mine.size() != theirs.size())
        return false;
    for (int i = 0; i < mine.size(); ++i) {
        const ObjectImpl *a = mine.at(i).impl();
        const ObjectImpl *b = theirs.at(i).impl();
        if (!a || !b) {
            if (a != b)
                return false;
            continue;
        }
        if (!a->isEqual(theirs.at(i)))
            return false;
    }
    return true;
}

// Weak handles on this contour already read null here.
void ContourImpl::aboutToDelete()
{
    for (const mvNode &node : nodes) {
        NodeImpl *impl = node.nodeImpl();
        const ObjectImpl *owner = impl ? impl->owner.impl() : nullptr;
        if (impl && (owner == this || owner == nullptr))
            impl->clearOwner();
    }
}

void ContourImpl::remove(const mvObject &child)
{
    removeOne(mvNode(child));
}

mvObject ContourImpl::ownerObject() const
{
    return mvObject(ownerData);
}

void ContourImpl::selectionChanged()
{
    selectionKind = 0;
    pathsDirty = true;
}
