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

    // Block and XML forms, history states, visiting and comparison.
    void accept(Visitor &visitor) override;
    void writeBlock(BlockWriter &writer) const override;
    bool readBlock(BlockReader &reader) override;
    void writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &context) const override;
    bool readXml(const bm::XmlElement &element, ObjectIOContext &context) override;
    void checkInitHistoryState(uint historyIx) override;
    // A list's state is its block form alone, its members known to the context by identity.
    void writeHistoryState(HistoryState &state) override;
    int readHistoryState(const HistoryState &state) override;
    bool isEqual(const mvObject &other) const override;
    // The members replace the list's; old members not among them are unlinked.
    void replaceMembers(const QList<mvShape> &members);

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
