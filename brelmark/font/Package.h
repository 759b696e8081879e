#pragma once

#include "brelmark/font/Recipes.h"
#include "brelmark/glyphs/Ref.h"

#include <cstdint>
#include <string>

namespace bm {
class Font;
class Glyph;
class Metrics;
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

    // A new glyph built from a recipe: "A+acute" stacks marks on a base, "f_i" sets glyphs
    // side by side, "A.sc" copies a base for a suffixed variant, a bare name copies a glyph
    // or follows its alias recipe; "=name" names the result, a trailing "%" decomposes it.
    // name, when not empty, names the result and the whole text is the recipe. metrics gives
    // upm, descender, caps and x height; flags are bm::RecipeFlag bits. None for an empty
    // text, a package without a font, or the name of a glyph that exists already. The new
    // glyph is not added to the font.
    static bm::Ref<bm::Glyph> generateGlyph(bmPackage *package, const std::string &text, const std::string &name,
                                            const std::string &layerName, const bm::Metrics &metrics,
                                            const bm::RecipeBoundsFunction &boundsFn,
                                            const bm::RecipePlaceFunction &placeFn, bool rtl, std::int32_t flags);
    // Makes target a copy of source named newName: through placeFn (drawing) plus the
    // source's advances when given, else by assigning the whole glyph with its data.
    static bool copyGlyph(bmPackage *package, bm::Glyph *target, const std::string &newName, bm::Glyph *source,
                          const bm::RecipePlaceFunction &placeFn, const std::string &layerName);
};
