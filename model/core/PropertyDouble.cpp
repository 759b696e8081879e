#include "model/core/PropertyDouble.h"

#include "model/core/ModelType.h"

int PropertyDoubleImpl::typeId() const { return ModelType::Property; }

mvObject PropertyDoubleImpl::clone() const { return mvObject(new PropertyDoubleImpl(value_)); }

bool PropertyDoubleImpl::isEqual(const mvObject &other) const
{
    const auto *property = other.implAs<PropertyDoubleImpl>();
    return property && property->value_ == value_;
}

mvPropertyDouble::mvPropertyDouble(double value) : mvObject(new PropertyDoubleImpl(value)) {}

mvPropertyDouble::mvPropertyDouble(const mvObject &object)
    : mvObject(object.implAs<PropertyDoubleImpl>() ? object : mvObject())
{
}

double mvPropertyDouble::value() const
{
    const PropertyDoubleImpl *held = property();
    return held ? held->value() : 0.0;
}

void mvPropertyDouble::setValue(double value)
{
    if (PropertyDoubleImpl *held = property())
        held->setValue(value);
}

PropertyDoubleImpl *mvPropertyDouble::property() const { return implAs<PropertyDoubleImpl>(); }
