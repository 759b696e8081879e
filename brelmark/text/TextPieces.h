#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bm {

// The first count code points of a UTF-8 text (count -1 keeps all), each lower-cased
// through Unicode when asked. Text that is not UTF-8 gives its first count bytes,
// lower-cased in ASCII when asked.
std::string firstCodePoints(std::string_view text, int count, bool lowerCase);
// Replaces pieces by the non-empty runs of the text between any of the delimiter
// characters, in order.
void splitByChars(std::string_view text, std::vector<std::string> &pieces, std::string_view delimiters);
std::string twoCharText(char first, char second);

} // namespace bm
