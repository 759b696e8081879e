#pragma once

#include "model/core/ModelType.h"
#include "model/core/Object.h"

#include <QList>

// A bare object kind holding a list of object handles; it has no file fields of its own.
class FontImpl : public ObjectImpl {
public:
    int typeId() const override { return ModelType::Font; }

    QList<mvObject> objects;
};

class mvFont : public mvObject {
public:
    mvFont() = default;
    // Null unless the object is a font.
    explicit mvFont(const mvObject &object) : mvObject(object.implAs<FontImpl>()) {}

    static mvFont create() { return mvFont(mvObject(new FontImpl)); }
    FontImpl *font() const { return implAs<FontImpl>(); }
};
