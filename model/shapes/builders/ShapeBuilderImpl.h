#pragma once

#include "model/contours/Node.h"
#include "model/core/HistObjectImpl.h"
#include "model/shapes/Shape.h"
#include "model/shapes/ShapeData.h"

#include <QString>

class mvShapeBuilder;

// The base of every procedural shape builder: a generator bound to one shape data
// (destShapeData) that reads the data's included shapes and its own parameters and makes
// or controls the data's content. The data holds the builder and the builder holds the
// data back; the cycle ends when the data unbinds the builder or either is released.
//
// Concrete builders set their whole features word in their constructor and override
// newInstance(), so that copies are of their own class.
class ShapeBuilderImpl : public HistObjectImpl {
public:
    ShapeBuilderImpl() = default;
    ~ShapeBuilderImpl() override;

    // Builder kinds without an id of their own (the plain base) answer 0.
    int typeId() const override { return 0; }
    // The registry name of the kind; kinds the registry does not name answer "object".
    QString tag() const override;
    // Also frees the included shapes of the destination from their owner, then unbinds.
    void release() override;
    mvObject clone() const override;
    // Older streams keep a builder as an XML document in one string: its "root"
    // element goes to readXml.
    bool readLegacy(LegacyStreamReader &reader) override;

    virtual void setDestShape(const mvShape &shape);
    // Binds (a live data) or unbinds (a null or released one) the builder.
    virtual void setDestShapeData(const mvShapeData &data);
    // The display name of the builder kind.
    virtual QString title() const;
    // Prepares the builder's state from its destination before a build.
    virtual void init();
    virtual bool canUngroup() const;
    virtual bool haveResult() const;
    virtual void setOwnerShapeData(const mvObject &owner);
    virtual void setOwnerLayer(const mvObject &layer);
    // Hooks around a transformation of the shape.
    virtual void prepareTransformationData();
    virtual void resetTransformationData();
    // Called when the data unbinds the builder: nothing may keep notifying it.
    virtual void deactivate();
    // Whether the builder still changes anything.
    virtual bool hasEffect() const;
    // Whether the data's content is locked against direct editing.
    virtual bool locksContent() const;
    // Appends the nodes that carry the builder's on-canvas handles; true when any.
    virtual bool getSmartNodes(mvNodeList &out) const;
    // A real copy: a new object of the same class that reads the block form of this one.
    // The copy is unbound.
    virtual mvShapeBuilder cloneBuilder() const;

    bool hasFeature(quint32 feature) const { return (features & feature) != 0; }

    mvShapeData destShapeData{mvNull()};
    quint32 features = 0;

protected:
    // An empty builder of the same class, default-constructed.
    virtual ShapeBuilderImpl *newInstance() const;

private:
    // The included shapes of the current destination lose their owner.
    void releaseIncludeOwners();
};
