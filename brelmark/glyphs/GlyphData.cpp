#include "brelmark/glyphs/GlyphData.h"

#include "brelmark/glyphs/BrelmarkData.h"

namespace bm {

bool GlyphData::hasBody(bool) const { return false; }

bool GlyphData::hasPictures(bool) const { return false; }

Rect GlyphData::boundingBox(const GlyphsR &, const Matrix &, bool, bool) const { return Rect(); }

void GlyphData::setParent(Glyph *) {}

void GlyphData::transform(const Matrix &, bool) {}

Ref<BrelmarkData> GlyphData::getBrelmarkData() { return {}; }

} // namespace bm
