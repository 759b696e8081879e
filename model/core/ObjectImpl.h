#pragma once

#include "model/core/Object.h"
#include "model/core/ObjectIOFwd.h"
#include "model/core/ObjectLife.h"
#include "model/core/Visitor.h"

#include <atomic>

struct ObjectExtra;

// The implementation base of every object: a reference count, the flag byte and the extra
// record made on first need. Objects are used through handles only; the last strong handle
// that goes runs the last-release sequence (unlink, aboutToDelete(), delete).
class ObjectImpl : public mvAcceptor {
public:
    ObjectImpl() = default;
    ObjectImpl(const ObjectImpl &) = delete;
    ObjectImpl &operator=(const ObjectImpl &) = delete;

    // Visits the children with the visitor, each through its handle's accept().
    void accept(Visitor &visitor) override;
    ~ObjectImpl() override;

    virtual int typeId() const;
    // Recomputes derived data.
    virtual bool update();

    virtual void setAttribute(const QString &name, double value);
    virtual void setAttribute(const QString &name, quint64 value);
    virtual void setAttribute(const QString &name, uint value);
    virtual void setAttribute(const QString &name, int value);
    virtual void setAttribute(const QString &name, const QRectF &value);
    virtual void setAttribute(const QString &name, const QString &value);
    virtual void setAttribute(const QString &name, const QPointF &value);
    virtual void setAttribute(const QString &name, const QTransform &value);
    // A null variant removes the attribute.
    virtual void setAttribute(const QString &name, const QVariant &value);
    // A null handle or a released object removes the attribute.
    virtual void setAttribute(const QString &name, const mvObject &value);

    // Absent: out = def and false. Present: the stored value converted (0 when it does not).
    virtual bool getAttribute(const QString &name, double &out, double def) const;
    virtual bool getAttribute(const QString &name, quint64 &out, quint64 def) const;
    virtual bool getAttribute(const QString &name, int &out, int def) const;
    virtual bool getAttribute(const QString &name, uint &out, uint def) const;
    // Absent: out unchanged and false.
    virtual bool getAttribute(const QString &name, QRectF &out) const;
    virtual bool getAttribute(const QString &name, QString &out) const;
    virtual bool getAttribute(const QString &name, QPointF &out) const;
    virtual bool getAttribute(const QString &name, QTransform &out) const;
    virtual bool getAttribute(const QString &name, QVariant &out) const;
    virtual bool getAttribute(const QString &name, mvObject &out) const;

    // Appends the object's expression-backed property objects.
    virtual void getProperties(QList<mvObject> &out) const;

    // Hands the object to the changes controller once per cycle.
    virtual void notifyChanged();
    virtual bool ignoresChanges() const;
    virtual void setIgnoreChanges(bool ignore);

    // Marks the object absent, clears its attributes and links; name and visit tag stay.
    virtual void release();
    virtual bool isValid() const;
    virtual void remove(const mvObject &child);
    // Takes the object out of its owner.
    virtual void remove();
    virtual mvObject clone() const;
    // The XML element name.
    virtual QString tag() const;

    virtual void writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &context) const;
    virtual bool readXml(const bm::XmlElement &element, ObjectIOContext &context);
    virtual void writeBlock(BlockWriter &writer) const;
    virtual bool readLegacy(LegacyStreamReader &reader);
    virtual bool readBlock(BlockReader &reader);

    virtual void removeChild(const mvObject &child);
    // Same kind of object; a null handle counts as kind -1.
    virtual bool isEqual(const mvObject &other) const;
    // Called once before deletion, after the links are gone: detach back references.
    virtual void aboutToDelete();
    virtual void nameChanged();
    virtual void setName(const QString &name);

    bool recalculate() { return update(); }

    // The extra record, made on first call; and its release when empty.
    ObjectExtra &extra();
    const ObjectExtra *extraIfAny() const { return extra_; }
    void freeExtraIfEmpty();

    const QString &name() const;
    bool hasName() const;
    bool hasAttribute(const QString &name) const;
    bool hasAttributes() const;
    void removeAttribute(const QString &name);
    void clearAttributes();
    int visitTag() const;
    bool setVisitTag(int tag);

    void addReference(const mvObject &target);
    void addReference(ObjectImpl *target);
    void removeReference(const mvObject &target);
    void removeReference(ObjectImpl *target);
    bool refersTo(const ObjectImpl *target) const;
    // Removes every link of the object, in both directions.
    void independedAll();

    unsigned char flags() const { return flags_; }
    bool hasObjectFlag(mvObjectFlags flag) const { return (flags_ & flag) != 0; }
    void setObjectFlag(mvObjectFlags flag, bool on);
    bool isReleased() const { return (flags_ & ofReleased) != 0; }

    int refCount() const { return refCount_.load(std::memory_order_relaxed); }
    // The serial id, taken from the process-wide counter (and enrolled in the
    // ObjectRegistry) on first call.
    objId id() const;
    // The record a weak handle holds; made on first call.
    ObjectLife *life() const;

private:
    friend class mvObject;

    void addRef() { refCount_.fetch_add(1, std::memory_order_relaxed); }
    // True when this dropped the last reference.
    bool dropRef() { return refCount_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    static void destroy(ObjectImpl *object);
    objId enrollId() const;

    ObjectExtra *extra_ = nullptr;
    mutable std::atomic<ObjectLife *> life_{nullptr};
    mutable std::atomic<objId> id_{0};
    std::atomic<int> refCount_{0};
    unsigned char flags_ = 0;
};

// The hot handle operations, inline once ObjectImpl is known.

inline ObjectImpl *mvObject::impl() const
{
    if (!(flags_ & weakBit))
        return impl_;
    return life_ ? life_->object() : nullptr;
}

inline mvObject::mvObject(ObjectImpl *impl) : impl_(impl)
{
    if (impl)
        impl->addRef();
}

inline mvObject::mvObject(const mvObject &other) : impl_(other.impl())
{
    if (impl_)
        impl_->addRef();
}

inline mvObject::mvObject(mvObject &&other) noexcept
{
    if (other.flags_ & weakBit) {
        impl_ = other.impl();
        if (impl_)
            impl_->addRef();
        other.reset();
    } else {
        impl_ = other.impl_;
        other.impl_ = nullptr;
    }
}

inline void mvObject::dropHeld()
{
    if (flags_ & weakBit) {
        if (life_)
            life_->drop();
    } else if (impl_ && impl_->dropRef()) {
        ObjectImpl::destroy(impl_);
    }
}

inline mvObject::~mvObject()
{
    dropHeld();
}

template <class Operation> inline void mvObject::withObject(Operation &&operation) const
{
    if (!isWeak()) {
        if (impl_)
            operation(*impl_);
        return;
    }
    mvObject held(*this);
    if (held.impl_)
        operation(*held.impl_);
}
