#pragma once

#include "model/core/Object.h"

// A double held as an object of its own, so that several objects can share it and
// other objects can link to it (a smart corner's radius). The value is kept as set;
// the expression that may drive it is evaluated by whoever sets it.
class PropertyDoubleImpl : public ObjectImpl {
public:
    explicit PropertyDoubleImpl(double value = 0) : value_(value) {}

    int typeId() const override;
    mvObject clone() const override;
    bool isEqual(const mvObject &other) const override;

    double value() const { return value_; }
    void setValue(double value) { value_ = value; }

private:
    double value_;
};

// The handle of a PropertyDoubleImpl; null over any other object.
class mvPropertyDouble : public mvObject {
public:
    mvPropertyDouble() = default;
    // A new property object holding the value.
    explicit mvPropertyDouble(double value);
    explicit mvPropertyDouble(const mvObject &object);

    // 0 for a null handle.
    double value() const;
    void setValue(double value);

private:
    PropertyDoubleImpl *property() const;
};
