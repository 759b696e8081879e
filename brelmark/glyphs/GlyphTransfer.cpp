#include "brelmark/glyphs/Glyph.h"

#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/records/Layer.h"

namespace bm {

void Glyph::transferTo(Transfer &pen) const
{
    if (!pen.beginGlyph(name, -1))
        return;
    if (!pen.glyph(*this)) {
        for (const std::int32_t u : unicodes)
            pen.unicode(std::uint32_t(u));
        for (const auto &tag : tags)
            pen.glyphTag(tag.first, tag.second);
        for (const Component &component : components)
            pen.component(component.name, component.matrix);
        for (const Caret &caret : carets)
            pen.caret(caret.value, caret.name);
        if (const BrelmarkData *bm = bmData())
            for (const Layer &layer : bm->layers)
                layer.transferTo(pen);
    }
    pen.endGlyph();
}

} // namespace bm
