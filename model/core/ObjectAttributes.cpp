// The attribute store of ObjectImpl: named values in the extra record.
#include "model/core/ObjectExtra.h"
#include "model/core/ObjectImpl.h"

#include <utility>

namespace mvdetail {

const QVariant *findAttribute(const ObjectExtra *extra, const QString &name)
{
    if (!extra)
        return nullptr;
    auto it = extra->attributes.constFind(name);
    return it == extra->attributes.constEnd() ? nullptr : &it.value();
}

template <class T> bool readAttribute(const ObjectExtra *extra, const QString &name, T &out)
{
    const QVariant *value = findAttribute(extra, name);
    if (!value)
        return false;
    out = value->value<T>();
    return true;
}

template <class T> bool readAttribute(const ObjectExtra *extra, const QString &name, T &out, T def)
{
    out = def;
    return readAttribute(extra, name, out);
}

} // namespace mvdetail

void ObjectImpl::setAttribute(const QString &name, double value)
{
    extra().attributes.insert(name, QVariant(value));
}

void ObjectImpl::setAttribute(const QString &name, quint64 value)
{
    extra().attributes.insert(name, QVariant(value));
}

void ObjectImpl::setAttribute(const QString &name, uint value)
{
    extra().attributes.insert(name, QVariant(value));
}

void ObjectImpl::setAttribute(const QString &name, int value)
{
    extra().attributes.insert(name, QVariant(value));
}

void ObjectImpl::setAttribute(const QString &name, const QRectF &value)
{
    extra().attributes.insert(name, QVariant(value));
}

void ObjectImpl::setAttribute(const QString &name, const QString &value)
{
    extra().attributes.insert(name, QVariant(value));
}

void ObjectImpl::setAttribute(const QString &name, const QPointF &value)
{
    extra().attributes.insert(name, QVariant(value));
}

void ObjectImpl::setAttribute(const QString &name, const QTransform &value)
{
    extra().attributes.insert(name, QVariant::fromValue(value));
}

void ObjectImpl::setAttribute(const QString &name, const QVariant &value)
{
    if (value.isNull())
        removeAttribute(name);
    else
        extra().attributes.insert(name, value);
}

void ObjectImpl::setAttribute(const QString &name, const mvObject &value)
{
    ObjectImpl *object = value.impl();
    if (!object || object->isReleased())
        removeAttribute(name);
    else
        extra().attributes.insert(name, QVariant(mvObject::metaTypeId(), &value));
}

// QVariant's conversions give 0 for values that do not convert, as wanted.
bool ObjectImpl::getAttribute(const QString &name, double &out, double def) const
{
    return mvdetail::readAttribute(extra_, name, out, def);
}

bool ObjectImpl::getAttribute(const QString &name, quint64 &out, quint64 def) const
{
    return mvdetail::readAttribute(extra_, name, out, def);
}

bool ObjectImpl::getAttribute(const QString &name, int &out, int def) const
{
    return mvdetail::readAttribute(extra_, name, out, def);
}

bool ObjectImpl::getAttribute(const QString &name, uint &out, uint def) const
{
    return mvdetail::readAttribute(extra_, name, out, def);
}

bool ObjectImpl::getAttribute(const QString &name, QRectF &out) const
{
    return mvdetail::readAttribute(extra_, name, out);
}

bool ObjectImpl::getAttribute(const QString &name, QString &out) const
{
    return mvdetail::readAttribute(extra_, name, out);
}

bool ObjectImpl::getAttribute(const QString &name, QPointF &out) const
{
    return mvdetail::readAttribute(extra_, name, out);
}

// A value that is no transform and does not convert to one reads as the identity.
bool ObjectImpl::getAttribute(const QString &name, QTransform &out) const
{
    const QVariant *value = mvdetail::findAttribute(extra_, name);
    if (!value)
        return false;
    out = value->canConvert<QTransform>() ? value->value<QTransform>() : QTransform();
    return true;
}

bool ObjectImpl::getAttribute(const QString &name, QVariant &out) const
{
    return mvdetail::readAttribute(extra_, name, out);
}

bool ObjectImpl::getAttribute(const QString &name, mvObject &out) const
{
    const QVariant *value = mvdetail::findAttribute(extra_, name);
    if (!value)
        return false;
    out = mvObject(*value);
    return true;
}

bool ObjectImpl::hasAttribute(const QString &name) const
{
    return extra_ && extra_->attributes.contains(name);
}

bool ObjectImpl::hasAttributes() const
{
    return extra_ && !extra_->attributes.isEmpty();
}

// The removed value goes after the record is settled; it may hold objects that refer back.
void ObjectImpl::removeAttribute(const QString &name)
{
    if (!extra_)
        return;
    QVariant dropped = extra_->attributes.take(name);
    freeExtraIfEmpty();
}

void ObjectImpl::clearAttributes()
{
    if (!extra_)
        return;
    QHash<QString, QVariant> dropped;
    std::swap(dropped, extra_->attributes);
    freeExtraIfEmpty();
}
