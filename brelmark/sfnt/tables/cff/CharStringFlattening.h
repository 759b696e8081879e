#pragma once

#include <optional>
#include <string>

namespace bm {
struct CffSourceFont;
}

namespace ot {

// A source charstring with its subroutine calls replaced by the subroutines' bodies and
// without its width operand: what a glyph's charstring becomes when it is written among
// charstrings that are subroutinized anew. Hints and hint masks stay as they are. Empty
// when the charstring calls a missing subroutine, nests calls deeper than allowed, is cut
// short, computes operands (arithmetic and storage operators), or would grow longer than a
// charstring may be.
std::optional<std::string> flattenedCharString(const std::string &charString, const bm::CffSourceFont &font);

} // namespace ot
