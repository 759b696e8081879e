#pragma once

#include "model/core/ModelType.h"
#include "model/core/Object.h"
#include "model/core/ObjectImpl.h"

#include <QTransform>

// The element holding one transformation: a shape's, a canvas's view, a text block's
// placement. Its block form is the block writer's transformation entries, projective
// terms included; it has no XML content of its own (owners write the attribute form of
// TransformXml.h onto their own elements).
class TransformImpl : public ObjectImpl {
public:
    explicit TransformImpl(const QTransform &transform = QTransform()) : transform_(transform) {}

    int typeId() const override { return ModelType::Transform; }
    bool update() override { return true; }
    void writeBlock(BlockWriter &writer) const override;
    bool readLegacy(LegacyStreamReader &reader) override;
    bool readBlock(BlockReader &reader) override;

    const QTransform &transform() const { return transform_; }
    void setTransform(const QTransform &transform) { transform_ = transform; }

private:
    QTransform transform_;
};

class mvTransform : public mvObject {
public:
    mvTransform() = default;
    explicit mvTransform(TransformImpl *impl) : mvObject(impl) {}
    // Null unless the object is a transformation element.
    explicit mvTransform(const mvObject &object) : mvObject(object.implAs<TransformImpl>()) {}
    // A new element holding a copy of the transformation.
    explicit mvTransform(const QTransform &transform) : mvObject(new TransformImpl(transform)) {}

    static mvTransform create() { return mvTransform(QTransform()); }
    TransformImpl *transformImpl() const { return implAs<TransformImpl>(); }

    // The identity for a null handle.
    QTransform transform() const;
    // Replaces the transformation without announcing a change; nothing on a null handle.
    void setTransform(const QTransform &transform);

    // The length of the image of the unit x vector.
    static double scale(const QTransform &transform);
};
