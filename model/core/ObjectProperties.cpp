// The attribute operations of the handle.
#include "model/core/Object.h"

#include "model/core/ObjectExtra.h"

namespace mvdetail {

template <class T> bool readProperty(const mvObject &handle, const QString &name, T &out)
{
    ObjectImpl *object = handle.impl();
    return object && object->getAttribute(name, out);
}

template <class T> bool readProperty(const mvObject &handle, const QString &name, T &out, T def)
{
    ObjectImpl *object = handle.impl();
    return object && object->getAttribute(name, out, def);
}

} // namespace mvdetail

void mvObject::setProperty(const QString &name, double value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, quint64 value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, uint value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, int value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, const QRectF &value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, const QString &value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, const QPointF &value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, const QTransform &value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, const QVariant &value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

void mvObject::setProperty(const QString &name, const mvObject &value)
{
    withObject([&](ObjectImpl &object) { object.setAttribute(name, value); });
}

bool mvObject::getProperty(const QString &name, double &out, double def) const
{
    return mvdetail::readProperty(*this, name, out, def);
}

bool mvObject::getProperty(const QString &name, quint64 &out, quint64 def) const
{
    return mvdetail::readProperty(*this, name, out, def);
}

bool mvObject::getProperty(const QString &name, int &out, int def) const
{
    return mvdetail::readProperty(*this, name, out, def);
}

bool mvObject::getProperty(const QString &name, uint &out, uint def) const
{
    return mvdetail::readProperty(*this, name, out, def);
}

bool mvObject::getProperty(const QString &name, QRectF &out) const
{
    return mvdetail::readProperty(*this, name, out);
}

bool mvObject::getProperty(const QString &name, QString &out) const
{
    return mvdetail::readProperty(*this, name, out);
}

bool mvObject::getProperty(const QString &name, QPointF &out) const
{
    return mvdetail::readProperty(*this, name, out);
}

bool mvObject::getProperty(const QString &name, QTransform &out) const
{
    return mvdetail::readProperty(*this, name, out);
}

bool mvObject::getProperty(const QString &name, QVariant &out) const
{
    return mvdetail::readProperty(*this, name, out);
}

bool mvObject::getProperty(const QString &name, mvObject &out) const
{
    return mvdetail::readProperty(*this, name, out);
}

bool mvObject::getPropertyBool(const QString &name, bool &out, bool def) const
{
    ObjectImpl *object = impl();
    if (!object)
        return false;
    int value = 0;
    if (!object->getAttribute(name, value, def ? 1 : 0)) {
        out = def;
        return false;
    }
    out = value != 0;
    return out;
}

void mvObject::setFlag(const QString &name, bool value)
{
    withObject([&](ObjectImpl &object) {
        object.setAttribute(name, value ? 1 : 0);
        if (!value)
            object.removeAttribute(name);
    });
}

bool mvObject::flag(const QString &name) const
{
    int value = 0;
    return getProperty(name, value, 0) && value != 0;
}

bool mvObject::hasProperty(const QString &name) const
{
    ObjectImpl *object = impl();
    return object && object->hasAttribute(name);
}

bool mvObject::hasProperties() const
{
    ObjectImpl *object = impl();
    return object && object->hasAttributes();
}

void mvObject::removeProperty(const QString &name)
{
    withObject([&](ObjectImpl &object) { object.removeAttribute(name); });
}

void mvObject::clearProperties()
{
    withObject([](ObjectImpl &object) { object.clearAttributes(); });
}

void mvObject::getProperties(QList<mvObject> &out) const
{
    ObjectImpl *object = impl();
    if (object)
        object->getProperties(out);
}
