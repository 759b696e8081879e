#pragma once

#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/records/Color.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace ot {

// Resolves many references against one glyph list: for CFF outlines the names are
// indexed once, so that resolving every composite of a large font stays linear.
class GlyphReferenceResolver {
public:
    GlyphReferenceResolver(bool cff, const bm::GlyphVector &glyphs);
    // As resolveGlyphReference.
    bool resolve(std::string &reference) const;

private:
    bool cff_;
    const bm::GlyphVector &glyphs_;
    std::unordered_map<std::string, std::size_t> firstIndexOfName_;
};

// A component reference read from an outline table (a glyph id for TrueType outlines, a
// StandardEncoding code for CFF ones) becomes the name of the glyph it points to. False,
// with the text unchanged, when it points to no glyph.
bool resolveGlyphReference(bool cff, const bm::GlyphVector &glyphs, std::string &reference);

// Adds delta to the named metric; an absent name stays absent.
void addToMetric(std::map<std::string, double> &metrics, const std::string &name, double delta);

// A 16.16 fixed-point value: signed high half plus the low half / 65536.
double fixedToReal(std::uint32_t value);

// Colour components of 0..255 scaled to 0..1, in the order given.
bm::Color colorFromBytes(std::uint8_t first, std::uint8_t second, std::uint8_t third, std::uint8_t fourth);

} // namespace ot
