#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/glyphs/GlyphDataKind.h"
#include "brelmark/glyphs/Object.h"
#include "brelmark/glyphs/Ref.h"

#include <cstdint>

namespace bm {

class BrelmarkData;
class Glyph;
class GlyphsR;

// One kind of outline data of a glyph. A glyph keeps at most one object per kind; the
// virtual interface lets the glyph and the format code treat every kind alike.
class GlyphData : public Object {
public:
    std::int32_t status = gdsOK;

    bool OK() const { return status == gdsOK; }
    bool bad() const { return status != gdsOK; }

    GlyphData *copy() const override { return nullptr; }
    virtual std::int32_t getType() const { return dtNone; }
    // The data changed: drop internal caches.
    virtual void updated() {}
    // Whether the data counts as derived from the glyph's other data, so that editing
    // another kind drops it.
    virtual bool modified() const { return true; }
    virtual bool hasBody(bool prepareExport) const;
    virtual bool hasPictures(bool withImageData) const;
    virtual bool hasImageData() const { return false; }
    virtual bool hasColors() const { return false; }
    virtual bool hasHints() const { return false; }
    virtual std::int32_t countPictures() const { return 0; }
    virtual std::int32_t countShapes() const { return 0; }
    virtual Rect boundingBox(const GlyphsR &glyphs, const Matrix &m, bool prepareExport,
                             bool skipFlaggedShapes) const;
    virtual void setParent(Glyph *glyph);
    virtual void transform(const Matrix &m, bool apply);
    // The data as library layers: the object itself for dtBrelmark, a new converted
    // object for kinds that can convert, none otherwise.
    virtual Ref<BrelmarkData> getBrelmarkData();
};

} // namespace bm
