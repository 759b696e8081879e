#include "brelmark/sfnt/OutlineTable.h"

#include "brelmark/glyphs/Glyph.h"

namespace ot {

OutlineTable::~OutlineTable()
{
    for (bm::Glyph *glyph : glyphs)
        if (glyph)
            glyph->release();
}

void OutlineTable::prepare() { state = TableState::Prepared; }

} // namespace ot
