#pragma once

#include "model/core/ObjectFlags.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVariant>

#include <QtGlobal>

class ObjectImpl;
class ObjectLife;
class Visitor;

// An object's id: a process-wide serial number, never an address; 0 means none.
using objId = quint64;

// The value handle of every object of the editing model. A strong handle holds a reference
// on its object; a weak one holds none and reads null once the object is gone. Copies of
// any handle are strong. Typed handles derive from this class and add no fields.
class mvObject {
public:
    mvObject() noexcept {}
    inline mvObject(const mvObject &other);
    inline mvObject(mvObject &&other) noexcept;
    inline explicit mvObject(ObjectImpl *impl);
    // The handle a variant holds, or the variant's conversion to one; null otherwise.
    explicit mvObject(const QVariant &value);
    inline ~mvObject();

    // Rebinds; a weak target stays weak.
    mvObject &operator=(const mvObject &other);
    mvObject &operator=(mvObject &&other) noexcept;

    // The object, or null (also for a weak handle whose object is gone).
    inline ObjectImpl *impl() const;
    template <class T> T *implAs() const { return dynamic_cast<T *>(impl()); }

    bool operator==(const mvObject &other) const { return impl() == other.impl(); }
    bool operator!=(const mvObject &other) const { return impl() != other.impl(); }
    bool isImpl(const ObjectImpl *object) const { return impl() == object; }

    bool isNull() const { return impl() == nullptr; }
    bool isWeak() const { return (flags_ & weakBit) != 0; }
    bool isReleased() const;
    bool hasObjectFlag(mvObjectFlags flag) const;

    // Points a handle that holds nothing yet at an object; the previous object is not released.
    void attach(ObjectImpl *object);
    void setWeak(bool weak);
    void reset();

    int refCnt() const;
    objId id() const;
    int typeId() const; // -1 for a null handle
    bool isValid() const;

    bool isChanged() const;
    void changed();
    void update() { changed(); }
    bool ignoresChanges() const;
    void setIgnoreChanges(bool ignore);

    QString name() const;
    void setName(const QString &name);
    bool hasName() const;
    bool hasNoName() const { return !hasName(); }

    void setProperty(const QString &name, double value);
    void setProperty(const QString &name, quint64 value);
    void setProperty(const QString &name, uint value);
    void setProperty(const QString &name, int value);
    void setProperty(const QString &name, const QRectF &value);
    void setProperty(const QString &name, const QString &value);
    void setProperty(const QString &name, const char *value) { setProperty(name, QString::fromUtf8(value)); }
    void setProperty(const QString &name, const QPointF &value);
    void setProperty(const QString &name, const QTransform &value);
    void setProperty(const QString &name, const QVariant &value);
    void setProperty(const QString &name, const mvObject &value);
    void setPropertyFloat(const QString &name, double value) { setProperty(name, value); }
    void setPropertyInt(const QString &name, int value) { setProperty(name, value); }

    bool getProperty(const QString &name, double &out, double def = 0) const;
    bool getProperty(const QString &name, quint64 &out, quint64 def = 0) const;
    bool getProperty(const QString &name, int &out, int def = 0) const;
    bool getProperty(const QString &name, uint &out, uint def = 0) const;
    bool getProperty(const QString &name, QRectF &out) const;
    bool getProperty(const QString &name, QString &out) const;
    bool getProperty(const QString &name, QPointF &out) const;
    bool getProperty(const QString &name, QTransform &out) const;
    bool getProperty(const QString &name, QVariant &out) const;
    bool getProperty(const QString &name, mvObject &out) const;
    bool getPropertyFloat(const QString &name, double &out, double def) const { return getProperty(name, out, def); }
    bool getPropertyInt(const QString &name, int &out, int def) const { return getProperty(name, out, def); }
    bool getPropertyBool(const QString &name, bool &out, bool def) const;

    // Boolean flags are integer attributes; a false flag is never stored.
    void setFlag(const QString &name, bool value);
    bool flag(const QString &name) const;

    bool hasProperty(const QString &name) const;
    bool hasProperties() const;
    void removeProperty(const QString &name);
    void clearProperties();
    void getProperties(QList<mvObject> &out) const;

    int visitTag() const;
    bool setVisitTag(int tag);

    // Visits the object, then (unless the visitor skips or stops) its children.
    void accept(Visitor &visitor);

    void release();
    void remove();
    void remove(const mvObject &child);
    mvObject clone() const;
    void cloneObject(const mvObject &source);
    void independedAll();

    static int instanceType() { return 5; }
    static bool haveObject(quint64 id);
    static int metaTypeId();

private:
    static constexpr unsigned char weakBit = 0x40;

    // Runs an operation on the object with a strong reference held for its whole length.
    template <class Operation> void withObject(Operation &&operation) const;
    inline void dropHeld();
    void rebind(ObjectImpl *object);
    void relinkWeak(ObjectImpl *object);

    union {
        ObjectImpl *impl_ = nullptr; // strong handles
        ObjectLife *life_;           // weak handles
    };
    unsigned char flags_ = 0;
};

// What lookups answer when they find nothing.
class mvNull : public mvObject {
public:
    mvNull() = default;
};

// A handle that refers to an object not released.
inline bool isLiveObject(const mvObject &object)
{
    return !object.isNull() && !object.isReleased();
}

Q_DECLARE_METATYPE(mvObject)
Q_DECLARE_TYPEINFO(mvObject, Q_MOVABLE_TYPE);

#include "model/core/ObjectImpl.h"
