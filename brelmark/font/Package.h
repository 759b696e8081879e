#pragma once

#include <cstdint>

namespace bm {
class Font;
class Glyph;
class Style;
} // namespace bm

// One font's style paired with its glyph container under a serial number, which together
// with a glyph id names a glyph of the package. A plain value record: it takes a reference
// on each record it is made with, and the owner releases them (release) when done.
class bmPackage {
public:
    // True when a sorts before b; argument is passed through unchanged.
    using GlyphComparison = bool (*)(bmPackage *package, bm::Glyph *a, bm::Glyph *b, std::int32_t argument);

    bm::Style *style = nullptr;
    bm::Font *font = nullptr;
    std::int32_t serial = 0; // from the counter that also numbers glyphs

    // Either record may be null. With both, the font's feature code can reach the style.
    bmPackage(bm::Style *style, bm::Font *font);

    // A new serial, to tell a copy from its source.
    void renumber();
    // Drops the package's references on the style and the font and forgets them.
    void release();

    // Fills the font's sortOrder and sortPosition by the comparison; the glyph list stays.
    // Without a comparison nothing changes. Not re-entrant: the font being sorted is kept
    // process-wide.
    static void sortGlyphs(bmPackage *package, std::int32_t argument, GlyphComparison comparison);
};
