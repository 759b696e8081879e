#pragma once

#include "brelmark/sfnt/tables/cff/Cff.h"

#include <cstdint>
#include <vector>

namespace bm {

class Glyph;
struct Point;

// Type 2 charstrings of glyph outlines, for the own CFF writer. Each glyph's export layer
// goes in as it stands (components are expected to be decomposed already); hints are not
// written.
class CharStringBuilder {
public:
    struct Box {
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        bool empty = true;
    };

    void configure(bool hinting, bool isCid);
    void setKeepFractional(bool keep) { keepFractional_ = keep; }
    void setAutohinter(void *autohinter) { autohinter_ = autohinter; }
    void setTransform(const ot::CffMatrix &m) { transform_ = m; }
    void setWidths(double defaultWidthX, double nominalWidthX);
    // Appends the glyph's charstring and widens the box of all glyphs.
    void convert(const Glyph &glyph);
    // The glyph's charstring, widening the given box: touches nothing of the builder, so
    // glyphs may be converted side by side.
    std::vector<std::uint8_t> charStringOf(const Glyph &glyph, Box &box) const;
    static void unite(Box &into, const Box &other);
    // Widens the box by a point, or by a cubic curve from p0 (its end and its extremes).
    static void include(Box &box, const Point &q);
    static void includeCurve(Box &box, const Point &p0, const Point &p1, const Point &p2, const Point &p3);
    void finish() {}

    const std::vector<std::vector<std::uint8_t>> &charStrings() const { return charStrings_; }
    const std::vector<std::vector<std::uint8_t>> &localSubrs() const { return localSubrs_; }
    const Box &box() const { return box_; }

private:
    bool hinting_ = false;
    bool isCid_ = false;
    bool keepFractional_ = false;
    void *autohinter_ = nullptr;
    ot::CffMatrix transform_ = ot::kCffIdentity;
    double defaultWidthX_ = 0;
    double nominalWidthX_ = 0;
    std::vector<std::vector<std::uint8_t>> charStrings_;
    std::vector<std::vector<std::uint8_t>> localSubrs_;
    Box box_;
};

} // namespace bm
