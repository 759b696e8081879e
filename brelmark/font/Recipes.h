#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Rect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class bmPackage;

namespace bm {

class Font;
class Glyph;

// Flags of glyph generation from recipes.
enum RecipeFlag : std::int32_t {
    recipeComponents = 1, // the first part and ligature parts become component references
    recipeFromAlias = 2,  // a name of an existing glyph is built from its alias recipe, not copied
};

// Replaces the generator's glyph box: (font, glyph, matrix, layer name) -> box.
using RecipeBoundsFunction =
    std::function<Rect(Font &font, Glyph &glyph, const Matrix &m, const std::string &layerName)>;
// Replaces copying outlines: (package, target, source, matrix or null, component number,
// flags, layer name) -> placed.
using RecipePlaceFunction =
    std::function<bool(bmPackage *package, Glyph *target, Glyph *source, const Matrix *m,
                       std::int32_t component, std::int32_t flags, const std::string &layerName)>;

// Longest recipe kept; the rest is cut.
constexpr std::size_t kMaxRecipeLength = 1023;

// How a mark is set on its base, read from the modifiers after "+".
struct MarkPlacement {
    int horizontal = 0;  // 0 centred on the base's advance, 1 left edges, 2 right edges, 3 offset only
    int vertical = 0;    // 0 raised to caps height when needed, 1 always raised, 2 kept, 3 lowered by the descender
    double offset = 0;   // font units
    double scale = 1;
};

// The glyph name at pos: the text between a pair of apostrophes, else up to one of "+_=%";
// pos moves past it (and its closing apostrophe). Names longer than 127 bytes are cut.
std::string readRecipeToken(std::string_view text, std::size_t &pos);
// Reads the modifiers "<^>~,|:%*" from pos on; offsets are thousandths of upm, "*" takes a
// percentage.
MarkPlacement readMarkPlacement(std::string_view text, std::size_t &pos, double upm);

} // namespace bm
