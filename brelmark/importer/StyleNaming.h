#pragma once

#include <string>

namespace bm {

class Style;
struct Options;

// The weight class, weight word and (when it names no weight) the style name of a style,
// from its style name, its full name and a Type 1 weight text.
void deriveWeightFromNames(const Options *options, Style &style, const std::string &weightText);
// The width class and width word of a style from its style, family and full names.
void deriveWidthFromNames(const Options *options, Style &style);
// "Bold Italic", "Bold", "Italic" or "Regular".
std::string styleLinkName(bool bold, bool italic);

} // namespace bm
