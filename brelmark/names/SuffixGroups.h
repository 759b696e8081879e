#pragma once

#include <string_view>
#include <vector>

namespace bm {

// Spellings of one glyph-name suffix that stand for the same form.
using SuffixGroup = std::vector<std::string_view>;

// The first group holding exactly this suffix (case-sensitive); null when none.
const SuffixGroup *findSuffixGroup(std::string_view suffix);

} // namespace bm
