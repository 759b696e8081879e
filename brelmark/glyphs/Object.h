#pragma once

#include <cstdint>

namespace bm {

// Base of the records shared between owners (font, style, glyph, glyph data). The creator
// holds the first reference. The count is a plain integer: an object and its holders are
// used from one thread at a time. C++ holders keep references through bm::Ref.
class Object {
public:
    Object() = default;
    // A copy is a new object with its own single reference.
    Object(const Object &) {}
    Object &operator=(const Object &) { return *this; }
    virtual ~Object() = default;

    virtual std::int32_t refCount() const { return references_; }
    // Drops one reference; the last one destroys the object.
    virtual void release();
    // A new independent copy holding one reference, or none when the record cannot be copied.
    virtual Object *copy() const { return nullptr; }
    virtual Object *retain();

private:
    std::int32_t references_ = 1;
};

} // namespace bm
