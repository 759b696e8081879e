#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/records/Color.h"

#include <string>
#include <string_view>

namespace svg {

// The transform list of a transform attribute as one matrix (the first item applies
// last); items after an error are left out.
bm::Matrix readTransform(std::string_view text);

// A colour value: #rgb, #rrggbb, rgb(r, g, b) with numbers or percentages, or a basic
// colour keyword; the alpha is 1. False (colour unchanged) for anything else.
bool readColor(std::string_view text, bm::Color &color);

// The number a length starts with; its unit is ignored. fallback when there is none.
double readLength(const std::string *text, double fallback);

// Blanks removed at both ends.
std::string_view trimmed(std::string_view text);

} // namespace svg
