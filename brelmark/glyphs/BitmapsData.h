#pragma once

#include "brelmark/glyphs/GlyphData.h"
#include "brelmark/glyphs/Rendered.h"

#include <list>

namespace bm {

// Rendered images of a glyph. Not derived from the outlines, so outline edits keep it, and
// it cannot be copied, so glyph copies drop it.
class BitmapsData : public GlyphData {
public:
    std::list<Rendered> bitmaps;

    std::int32_t getType() const override { return dtBitmaps; }
    bool modified() const override { return false; }
};

} // namespace bm
