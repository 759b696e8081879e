#pragma once

#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/glyphs/Ref.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bm {
class Font;
class Glyph;
class Style;
struct Opt_OTImport;
} // namespace bm

namespace ot {

class FontFile;

// What the import stages share while one sfnt font becomes a font of the model. Each stage
// is a function over this context; stages run in the fixed order of Parser::buildFont.
struct ImportContext {
    bm::Font *font = nullptr;   // not owned
    bm::Style *style = nullptr; // not owned
    FontFile *file = nullptr;   // the container being read; not owned
    const bm::Opt_OTImport *options = nullptr;

    // The glyph vector, indexed by glyph id: the outline table's own records, or ownGlyphs
    // when the glyph set comes from the bitmap strikes. Entries may be null until filled.
    bm::GlyphVector *glyphs = nullptr;
    // Glyphs the parser made itself and holds until the font takes them (released on every
    // exit path with the context).
    std::vector<bm::Ref<bm::Glyph>> ownGlyphs;
    bm::GlyphVector ownGlyphVector;

    bool cff = false;                            // sfnt version "OTTO"
    std::map<std::string, std::int32_t> nameMap; // glyph name -> glyph id, while naming glyphs

    // Colour glyphs of the COLR stage, for the glyph list stage.
    std::set<std::int32_t> colourBaseGlyphs;
    std::set<std::int32_t> colourLayerGlyphs;

    std::int32_t glyphCount() const { return glyphs ? static_cast<std::int32_t>(glyphs->size()) : 0; }
    bm::Glyph *glyph(std::int32_t id) const
    {
        return glyphs && id >= 0 && id < glyphCount() ? (*glyphs)[static_cast<std::size_t>(id)] : nullptr;
    }
};

} // namespace ot
