// Visiting and history states of shapes, shape data and shape lists. Objects that keep
// states of their own are entered in a snapshot's identity table before it is written, so
// the snapshot refers to them instead of holding them: restoring one shape never rewrites
// the data that other shapes show.
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"
#include "model/shapes/ShapeList.h"

#include "model/storage/BlockReaderXQC.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/StorageInfo.h"

namespace shapehistory {

template <class Handle> void visitAll(const QList<Handle> &objects, Visitor &visitor)
{
    for (mvObject object : objects) {
        if (visitor.stop)
            return;
        object.accept(visitor);
    }
}

HistObjectImpl *historyObject(const mvObject &object)
{
    if (!isLiveObject(object) || !object.hasObjectFlag(ofHistory))
        return nullptr;
    return dynamic_cast<HistObjectImpl *>(object.impl());
}

void initHistory(const mvObject &object, uint historyIx)
{
    if (HistObjectImpl *history = historyObject(object))
        history->checkInitHistoryState(historyIx);
}

bool hasHistoryChanges(const mvObject &object)
{
    const HistObjectImpl *history = historyObject(object);
    return history && history->hasChanges();
}

void enterIdentity(StorageInfo &context, const mvObject &object)
{
    if (isLiveObject(object))
        context.identities.insert(object.id(), object);
}

} // namespace shapehistory

void ShapeDataImpl::accept(Visitor &visitor)
{
    using shapehistory::visitAll;
    if (shapeType == ShapeContours) {
        for (mvContour contour : qAsConst(contours)) {
            if (visitor.stop)
                return;
            contour.accept(visitor);
        }
    } else if (shapeType == ShapeSticker && !visitor.stop) {
        sticker.accept(visitor);
    }
    if (!isComponent() && !visitor.stop)
        includes.accept(visitor);
    visitAll(guidelines, visitor);
    visitAll(pinPoints, visitor);
    visitAll(anchors.values(), visitor);
    if (isLiveObject(builder) && !visitor.stop)
        builder.accept(visitor);
}

void ShapeDataImpl::checkInitHistoryState(uint historyIx)
{
    HistObjectImpl::checkInitHistoryState(historyIx);
    for (const mvShape &member : includes.shapes())
        shapehistory::initHistory(member, historyIx);
    shapehistory::initHistory(builder, historyIx);
    for (const mvGuideLine &guide : qAsConst(guidelines))
        shapehistory::initHistory(guide, historyIx);
    for (const mvObject &anchor : qAsConst(anchors))
        shapehistory::initHistory(anchor, historyIx);
}

void ShapeDataImpl::writeHistoryState(HistoryState &state)
{
    for (const mvShape &member : includes.shapes())
        shapehistory::enterIdentity(*state.context, member);
    for (const mvGuideLine &guide : qAsConst(guidelines))
        shapehistory::enterIdentity(*state.context, guide);
    HistObjectImpl::writeHistoryState(state);
}

// Contours and pins are saved with the data itself.
bool ShapeDataImpl::hasChanges() const
{
    if (HistObjectImpl::hasChanges())
        return true;
    for (const mvShape &member : includes.shapes())
        if (shapehistory::hasHistoryChanges(member))
            return true;
    if (shapehistory::hasHistoryChanges(builder))
        return true;
    for (const mvGuideLine &guide : guidelines)
        if (shapehistory::hasHistoryChanges(guide))
            return true;
    for (const mvObject &anchor : anchors)
        if (shapehistory::hasHistoryChanges(anchor))
            return true;
    return false;
}

void ShapeImpl::accept(Visitor &visitor)
{
    mvShapeData data = shapeData;
    data.accept(visitor);
}

void ShapeImpl::checkInitHistoryState(uint historyIx)
{
    HistObjectImpl::checkInitHistoryState(historyIx);
    shapehistory::initHistory(shapeData, historyIx);
}

void ShapeImpl::writeHistoryState(HistoryState &state)
{
    shapehistory::enterIdentity(*state.context, shapeData);
    HistObjectImpl::writeHistoryState(state);
}

bool ShapeImpl::hasChanges() const
{
    return HistObjectImpl::hasChanges() || shapehistory::hasHistoryChanges(shapeData);
}

void ShapeListImpl::accept(Visitor &visitor)
{
    const QList<mvShape> members = shapes;
    for (mvShape member : members) {
        if (visitor.stop)
            return;
        member.accept(visitor);
    }
}

void ShapeListImpl::checkInitHistoryState(uint historyIx)
{
    HistObjectImpl::checkInitHistoryState(historyIx);
    for (const mvShape &member : qAsConst(shapes))
        shapehistory::initHistory(member, historyIx);
}

void ShapeListImpl::writeHistoryState(HistoryState &state)
{
    for (const mvShape &member : qAsConst(shapes))
        shapehistory::enterIdentity(*state.context, member);
    BlockWriterXQC writer(&state.bytes, state.context.get());
    writeBlock(writer);
}

int ShapeListImpl::readHistoryState(const HistoryState &state)
{
    if (!state.context)
        return 0;
    StorageInfo context(*state.context);
    BlockReaderXQC reader(state.bytes, &context);
    bool read = false;
    try {
        read = readBlock(reader);
    } catch (const StorageInfo::BlockParserException &) {
        read = false;
    }
    return read && !reader.hasErrors() ? 1 : -1;
}
