#pragma once

#include "model/core/HistObjectImpl.h"
#include "model/core/ModelType.h"
#include "model/shapes/Shape.h"

#include <QList>

template <class T> class ObjectListImpl;
template <class T> class mvObjectsList;

// The shapes a shape data includes, in drawing order (first drawn first). Members that
// come in are linked to the list both ways; leaving unlinks them.
template <> class ObjectListImpl<mvShape> : public HistObjectImpl {
public:
    int typeId() const override { return ModelType::ObjectsList; }
    // Disposes every member; the member handles stay in the list.
    void release() override;

    int size() const { return shapes.size(); }
    bool contains(const mvShape &shape) const { return shapes.contains(shape); }
    void append(const mvShape &shape);
    void insert(int index, const mvShape &shape);
    // Unlinks the member; false when it is none.
    bool removeOne(const mvShape &shape);
    void clear();
    void swap(int a, int b);

    // Reordering; false, and nothing changed, when the shape is no member or already
    // at that end.
    bool goUp(const mvShape &shape);
    bool goDown(const mvShape &shape);
    bool sendToFront(const mvShape &shape);
    bool sendToBack(const mvShape &shape);

    QList<mvShape> shapes;
};

using ShapeListImpl = ObjectListImpl<mvShape>;

template <> class mvObjectsList<mvShape> : public mvObject {
public:
    // A new empty list.
    mvObjectsList() : mvObject(new ShapeListImpl) {}
    explicit mvObjectsList(ShapeListImpl *impl) : mvObject(impl) {}

    ShapeListImpl *listImpl() const { return implAs<ShapeListImpl>(); }
    // Empty for a released list.
    QList<mvShape> shapes() const;
};

using mvShapeList = mvObjectsList<mvShape>;
