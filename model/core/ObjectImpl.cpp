#include "model/core/ObjectImpl.h"

#include "model/core/ChangesController.h"
#include "model/core/ObjectExtra.h"
#include "model/core/ObjectRegistry.h"

#include <limits>
#include <utility>

namespace mvdetail {

// A count no handle can bring to zero, set while the last-release sequence runs so that
// handles made on the dying object inside aboutToDelete() cannot start it again.
constexpr int dyingCount = std::numeric_limits<int>::max() / 2;

} // namespace mvdetail

ObjectImpl::~ObjectImpl()
{
    delete extra_;
}

void ObjectImpl::destroy(ObjectImpl *object)
{
    object->refCount_.store(mvdetail::dyingCount, std::memory_order_relaxed);
    if (ObjectLife *life = object->life_.load(std::memory_order_acquire))
        life->markDead();
    if (objId id = object->id_.load(std::memory_order_acquire))
        ObjectRegistry::instance().withdraw(id);
    object->independedAll();
    object->aboutToDelete();
    ObjectLife *life = object->life_.load(std::memory_order_acquire);
    delete object;
    if (life)
        life->drop();
}

void ObjectImpl::accept(Visitor &) {}

int ObjectImpl::typeId() const
{
    return 0;
}

bool ObjectImpl::update()
{
    return true;
}

objId ObjectImpl::id() const
{
    objId id = id_.load(std::memory_order_acquire);
    return id != 0 ? id : enrollId();
}

objId ObjectImpl::enrollId() const
{
    return ObjectRegistry::instance().enroll(life(), id_);
}

ObjectLife *ObjectImpl::life() const
{
    ObjectLife *life = life_.load(std::memory_order_acquire);
    if (life)
        return life;
    auto *made = new ObjectLife(const_cast<ObjectImpl *>(this));
    if (life_.compare_exchange_strong(life, made, std::memory_order_acq_rel))
        return made;
    made->drop();
    return life;
}

void ObjectImpl::setObjectFlag(mvObjectFlags flag, bool on)
{
    flags_ = on ? (flags_ | flag) : (flags_ & ~flag);
}

// Extra record

ObjectExtra &ObjectImpl::extra()
{
    if (!extra_)
        extra_ = new ObjectExtra;
    return *extra_;
}

void ObjectImpl::freeExtraIfEmpty()
{
    if (extra_ && extra_->isEmpty()) {
        delete extra_;
        extra_ = nullptr;
    }
}

const QString &ObjectImpl::name() const
{
    static const QString none;
    return extra_ ? extra_->name : none;
}

bool ObjectImpl::hasName() const
{
    return extra_ && !extra_->name.isEmpty();
}

void ObjectImpl::setName(const QString &name)
{
    if (extra_ ? extra_->name == name : name.isEmpty())
        return;
    extra().name = name;
    freeExtraIfEmpty();
    nameChanged();
}

void ObjectImpl::nameChanged() {}

int ObjectImpl::visitTag() const
{
    return extra_ ? extra_->visitTag : 0;
}

bool ObjectImpl::setVisitTag(int tag)
{
    if (visitTag() == tag)
        return false;
    extra().visitTag = tag;
    freeExtraIfEmpty();
    return true;
}

// Change notification

void ObjectImpl::notifyChanged()
{
    if (flags_ & (ofReleased | ofIgnoreChanges))
        return;
    if (flags_ & ofChanged) {
        mvChangesController::instance()->noteChangedAgain(this);
        return;
    }
    flags_ |= ofChanged;
    mvChangesController::instance()->addChanged(mvObject(this));
}

bool ObjectImpl::ignoresChanges() const
{
    return (flags_ & ofIgnoreChanges) != 0;
}

void ObjectImpl::setIgnoreChanges(bool ignore)
{
    setObjectFlag(ofIgnoreChanges, ignore);
}

// Lifecycle

void ObjectImpl::release()
{
    flags_ |= ofReleased;
    if (!extra_)
        return;
    // Values are dropped after the record is settled: one of them may hold objects that
    // refer back here.
    QHash<QString, QVariant> dropped;
    std::swap(dropped, extra_->attributes);
    independedAll();
}

bool ObjectImpl::isValid() const
{
    return true;
}

void ObjectImpl::remove(const mvObject &) {}

void ObjectImpl::remove() {}

mvObject ObjectImpl::clone() const
{
    return mvObject();
}

QString ObjectImpl::tag() const
{
    return QStringLiteral("object");
}

void ObjectImpl::writeXml(XmlTextNode &, XmlTextWriter &, ObjectIOContext &) const {}

bool ObjectImpl::readXml(const bm::XmlElement &, ObjectIOContext &)
{
    return true;
}

void ObjectImpl::writeBlock(BlockWriter &) const {}

bool ObjectImpl::readLegacy(LegacyStreamReader &)
{
    return true;
}

bool ObjectImpl::readBlock(BlockReader &)
{
    return true;
}

void ObjectImpl::removeChild(const mvObject &) {}

bool ObjectImpl::isEqual(const mvObject &other) const
{
    return other.typeId() == typeId();
}

void ObjectImpl::aboutToDelete() {}

void ObjectImpl::getProperties(QList<mvObject> &) const {}

// Reference links

void ObjectImpl::addReference(const mvObject &target)
{
    ObjectImpl *object = target.impl();
    if (object && !object->isReleased())
        addReference(object);
}

void ObjectImpl::addReference(ObjectImpl *target)
{
    if (!target)
        return;
    target->extra().referrers.insert(this);
    extra().references.insert(target);
}

void ObjectImpl::removeReference(const mvObject &target)
{
    ObjectImpl *object = target.impl();
    if (object && !object->isReleased())
        removeReference(object);
}

void ObjectImpl::removeReference(ObjectImpl *target)
{
    if (!target)
        return;
    if (target->extra_) {
        target->extra_->referrers.remove(this);
        target->freeExtraIfEmpty();
    }
    if (extra_) {
        extra_->references.remove(target);
        freeExtraIfEmpty();
    }
}

bool ObjectImpl::refersTo(const ObjectImpl *target) const
{
    return extra_ && extra_->references.contains(const_cast<ObjectImpl *>(target));
}

void ObjectImpl::independedAll()
{
    if (!extra_)
        return;
    for (ObjectImpl *target : extra_->references) {
        target->extra_->referrers.remove(this);
        target->freeExtraIfEmpty();
    }
    extra_->references.clear();
    for (ObjectImpl *referrer : extra_->referrers) {
        referrer->extra_->references.remove(this);
        referrer->freeExtraIfEmpty();
    }
    extra_->referrers.clear();
    freeExtraIfEmpty();
}
