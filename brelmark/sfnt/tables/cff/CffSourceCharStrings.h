#pragma once

#include "brelmark/sfnt/tables/cff/CharStringBuilder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bm {
class Glyph;
struct CffSourceFont;
} // namespace bm

namespace ot {

class tCff;

// An imported CFF glyph keeps the charstring it was drawn from; while nothing has changed
// what that charstring encodes (outline, hints, advance), the export writes it back as it
// came, with the source font's subroutines, instead of drawing and subroutinizing anew.

// What a glyph's export layer encodes in a charstring: its digest, and the box the own
// writer would give it. Empty when a charstring cannot hold it as it stands (quadratic
// runs, fractional coordinates, components, pictures).
struct CharStringOutline {
    std::uint64_t digest = 0;
    bm::CharStringBuilder::Box box;
};
std::optional<CharStringOutline> charStringOutlineOf(const bm::Glyph &glyph);

// Keeps the charstring with the digest of the glyph's outline as it stands now; nothing
// when the outline is one a charstring cannot hold as it stands.
void keepSourceCharString(bm::Glyph &glyph, const std::uint8_t *bytes, std::size_t size,
                          const std::shared_ptr<const bm::CffSourceFont> &font);

// Per glyph of the table, the outline of a glyph that is as it was read: empty for glyphs
// changed since, glyphs without a source charstring, and every glyph when the export's
// options do not leave source charstrings as they are (unhinted, an autohinter, a
// transform). Digested side by side, once per export.
using UnchangedOutlines = std::vector<std::optional<CharStringOutline>>;
UnchangedOutlines unchangedOutlines(const tCff &cff);

// An unchanged glyph's source charstring, flattened (subroutines inlined) and given the
// width operand the output's widths ask for, widening the box as its outline does; empty
// when its charstring cannot be flattened.
std::optional<std::vector<std::uint8_t>> unchangedCharStringOf(const bm::Glyph &glyph,
                                                               const CharStringOutline &outline,
                                                               double defaultWidthX, double nominalWidthX,
                                                               bm::CharStringBuilder::Box &box);

// The source charstrings of every glyph of the table, in its order, when all of them are
// unchanged and come from one source font; else empty.
struct UnchangedCharStrings {
    std::vector<std::string> charStrings;
    std::shared_ptr<const bm::CffSourceFont> font;
    bm::CharStringBuilder::Box box;
};
std::optional<UnchangedCharStrings> unchangedSourceCharStrings(const tCff &cff, const UnchangedOutlines &outlines);

} // namespace ot
