#pragma once

#include "model/contours/Node.h"
#include "model/core/Object.h"

#include <QString>

class ShapeBuilderImpl;
class mvShape;
class mvShapeData;

// Capability bits of a builder kind; the only named one is the smart-corner bit.
enum BuilderFeatures : quint32 {
    bfSmartAngle = 1,
};

// The handle of a shape builder. A null handle means that the data has no builder; the
// operations answer their defaults on a null or released builder.
class mvShapeBuilder : public mvObject {
public:
    mvShapeBuilder() = default;
    // Shares the object when it is a builder; any other object gives the null handle.
    mvShapeBuilder(const mvObject &other);
    explicit mvShapeBuilder(ShapeBuilderImpl *impl);

    static bool isShapeBuilder(const mvObject &object);

    // Null for a null or released builder.
    ShapeBuilderImpl *builderImpl() const;

    void setDestShape(const mvShape &shape);
    void setDestShapeData(const mvShapeData &data);
    // The empty text for no builder.
    QString title() const;
    void init();
    bool canUngroup() const;
    bool haveResult() const;
    void setOwnerShapeData(const mvObject &owner);
    void setOwnerLayer(const mvObject &layer);
    void prepareTransformationData();
    void resetTransformationData();
    void deactivate();
    bool hasEffect() const;
    bool locksContent() const;
    bool getSmartNodes(mvNodeList &out) const;
    bool hasFeature(quint32 feature) const;
    mvShapeBuilder cloneBuilder() const;
};

Q_DECLARE_TYPEINFO(mvShapeBuilder, Q_MOVABLE_TYPE);
