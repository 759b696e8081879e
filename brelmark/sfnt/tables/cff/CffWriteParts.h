#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace ot {

class tCff;

// A part of the written table does not start or end where the layout put it.
constexpr std::int32_t kCffLayoutMismatch = 53;

// defaultWidthX and nominalWidthX chosen from a histogram of advance widths (width to
// number of glyphs) so that the charstrings' width operands cost the fewest bytes.
struct CffWidthChoice {
    double defaultWidthX = 0;
    double nominalWidthX = 0;
};
CffWidthChoice chooseCffWidths(const std::map<std::int32_t, std::int32_t> &widthCounts);

// Bytes of a charstring number and of a DICT integer.
int cffCharStringNumberSize(double v);
int cffDictIntegerSize(std::int32_t v);

// The charset of glyphs 1 to n - 1 with the given SIDs: format 0, 1 or 2, whichever is
// smallest (format 0 only when strictly smaller). CID-keyed: format 2, one range from CID 1.
std::vector<std::uint8_t> encodeCffCharset(const std::vector<std::uint16_t> &glyphSids, bool isCid);

// The FontMatrix for the units per em and a slant (x shift per unit of y): glyph units
// scaled to the em, or nothing when that is the default 0.001 scale.
std::optional<std::vector<double>> cffFontMatrix(double unitsPerEm, double shear);

// What the own writer needs before it converts glyphs: SIDs, the CID choice and the
// widths. The builder path skips it in prepare and runs it when it falls back.
void prepareCffOwnWriter(tCff &cff);

} // namespace ot
