#include "brelmark/font/Font.h"
#include "brelmark/font/StyleMetrics.h"
#include "brelmark/glyphs/Glyph.h"

namespace bm {

namespace {

// The top (or bottom) of the first of two glyphs the font has; current without either.
double measuredEdge(Font *font, const char *first, const char *second, double current, bool bottom)
{
    if (!font)
        return current;
    Glyph *glyph = font->findGlyph(first);
    if (!glyph)
        glyph = font->findGlyph(second);
    if (!glyph)
        return current;
    const Rect box = glyph->boundingBox(font->glyphSet(), Matrix(), false, false, false);
    if (!box.isValid())
        return 0;
    return bottom ? box.y1 : box.y2;
}

} // namespace

double Metrics::measureAscender(Font *font) const { return measuredEdge(font, "h", "b", ascender, false); }

double Metrics::measureDescender(Font *font) const { return measuredEdge(font, "p", "q", descender, true); }

double Metrics::measureCapsHeight(Font *font) const { return measuredEdge(font, "H", "I", capsHeight, false); }

double Metrics::measureXHeight(Font *font) const { return measuredEdge(font, "x", "y", xHeight, false); }

double Metrics::measureFifthOfUpm() const { return 0.2 * upm > 0 ? 0.2 * upm : 0; }

} // namespace bm
