#pragma once

#include "brelmark/style/FontNaming.h"

namespace bm {

class Style;

// The naming record of a style's names, classes and flags, normalised; its style name is
// the style's typographic one or, without it, the name made from the words.
FontNaming namingOfStyle(const Style &style);

} // namespace bm
