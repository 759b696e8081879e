#include "model/core/Object.h"

#include "model/core/ObjectExtra.h"
#include "model/core/ObjectRegistry.h"

#include <utility>

int mvObject::metaTypeId()
{
    static const int id = qRegisterMetaType<mvObject>("mvObject");
    return id;
}

mvObject::mvObject(const QVariant &value)
{
    const int type = metaTypeId();
    if (value.userType() == type) {
        impl_ = static_cast<const mvObject *>(value.constData())->impl();
    } else if (value.canConvert(type)) {
        QVariant converted = value;
        if (converted.convert(type))
            impl_ = static_cast<const mvObject *>(converted.constData())->impl();
    }
    if (impl_)
        impl_->addRef();
}

void mvObject::relinkWeak(ObjectImpl *object)
{
    ObjectLife *oldLife = life_;
    life_ = object ? object->life() : nullptr;
    if (life_)
        life_->hold();
    if (oldLife)
        oldLife->drop();
}

// The new object is held before the old one is let go: the old one may own the new.
void mvObject::rebind(ObjectImpl *object)
{
    ObjectImpl *old = impl();
    if (object == old)
        return;
    const bool weak = isWeak();
    attach(object);
    if (!weak && old && old->dropRef())
        ObjectImpl::destroy(old);
}

mvObject &mvObject::operator=(const mvObject &other)
{
    rebind(other.impl());
    return *this;
}

mvObject &mvObject::operator=(mvObject &&other) noexcept
{
    if (isWeak() || other.isWeak() || impl_ == other.impl_) {
        rebind(other.impl());
        other.reset();
    } else {
        std::swap(impl_, other.impl_);
        other.reset();
    }
    return *this;
}

void mvObject::attach(ObjectImpl *object)
{
    if (object == impl())
        return;
    if (isWeak()) {
        relinkWeak(object);
        return;
    }
    impl_ = object;
    if (object)
        object->addRef();
}

// Going weak leaves a last object alive at count 0: it goes when a strong reference
// taken later is dropped again.
void mvObject::setWeak(bool weak)
{
    ObjectImpl *object = impl();
    if (!object || weak == isWeak())
        return;
    if (weak) {
        ObjectLife *life = object->life();
        life->hold();
        object->dropRef();
        life_ = life;
        flags_ |= weakBit;
    } else {
        object->addRef();
        life_->drop();
        impl_ = object;
        flags_ &= ~weakBit;
    }
}

void mvObject::reset()
{
    dropHeld();
    impl_ = nullptr;
}

bool mvObject::isReleased() const
{
    ObjectImpl *object = impl();
    return object && object->isReleased();
}

bool mvObject::hasObjectFlag(mvObjectFlags flag) const
{
    ObjectImpl *object = impl();
    return object && object->hasObjectFlag(flag);
}

int mvObject::refCnt() const
{
    ObjectImpl *object = impl();
    return object ? object->refCount() : 0;
}

objId mvObject::id() const
{
    ObjectImpl *object = impl();
    return object ? object->id() : 0;
}

int mvObject::typeId() const
{
    ObjectImpl *object = impl();
    return object ? object->typeId() : -1;
}

bool mvObject::isValid() const
{
    ObjectImpl *object = impl();
    return object && object->isValid();
}

bool mvObject::isChanged() const
{
    return hasObjectFlag(ofChanged);
}

void mvObject::changed()
{
    withObject([](ObjectImpl &object) { object.notifyChanged(); });
}

bool mvObject::ignoresChanges() const
{
    ObjectImpl *object = impl();
    return object && object->ignoresChanges();
}

void mvObject::setIgnoreChanges(bool ignore)
{
    withObject([ignore](ObjectImpl &object) { object.setIgnoreChanges(ignore); });
}

QString mvObject::name() const
{
    ObjectImpl *object = impl();
    return object && !object->isReleased() ? object->name() : QString();
}

void mvObject::setName(const QString &name)
{
    withObject([&name](ObjectImpl &object) { object.setName(name); });
}

bool mvObject::hasName() const
{
    ObjectImpl *object = impl();
    return object && !object->isReleased() && object->hasName();
}

int mvObject::visitTag() const
{
    ObjectImpl *object = impl();
    return object ? object->visitTag() : 0;
}

bool mvObject::setVisitTag(int tag)
{
    ObjectImpl *object = impl();
    return object && object->setVisitTag(tag);
}

void mvObject::accept(Visitor &visitor)
{
    mvObject held(*this);
    ObjectImpl *object = held.impl_;
    if (!object || object->isReleased())
        return;
    visitor.visit(*this);
    const bool skip = visitor.skipChildren;
    visitor.skipChildren = false;
    if (!skip && !visitor.stop)
        object->accept(visitor);
}

void mvObject::release()
{
    withObject([](ObjectImpl &object) {
        if (!object.isReleased())
            object.release();
    });
}

void mvObject::remove()
{
    withObject([](ObjectImpl &object) { object.remove(); });
}

void mvObject::remove(const mvObject &child)
{
    withObject([&child](ObjectImpl &object) { object.remove(child); });
}

mvObject mvObject::clone() const
{
    ObjectImpl *object = impl();
    return object ? object->clone() : mvObject();
}

void mvObject::cloneObject(const mvObject &source)
{
    ObjectImpl *object = source.impl();
    *this = object && !object->isReleased() ? object->clone() : mvObject();
}

void mvObject::independedAll()
{
    ObjectImpl *object = impl();
    if (object)
        object->independedAll();
}

bool mvObject::haveObject(quint64 id)
{
    return id != 0 && ObjectRegistry::instance().contains(id);
}
