#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/glyphs/TrueTypeData.h"

#include <string>
#include <vector>

namespace bmtest {

// The glyf points of one glyph as FreeType loads them (font units, components resolved).
struct TrueTypeGlyph {
    unsigned index = 0;
    bm::TrueTypeData data;
};

std::vector<TrueTypeGlyph> loadTrueTypeGlyphs(const std::string &fontPath);

// A font's glyphs as records: simple glyphs carry their glyf points as TrueType data and as
// a "Body" layer; composite glyphs carry component references (named "g" + glyph index).
// FreeType moves a glyph horizontally when its glyf xMin and hmtx side bearing disagree;
// these records hold the glyf coordinates.
struct ComponentFont {
    std::vector<bm::Ref<bm::Glyph>> glyphs; // by glyph index
    std::vector<int> depth;                 // component nesting depth, 0 for simple glyphs
    std::vector<bool> pointMatched;         // placed by point matching, not by offsets
    std::vector<double> freeTypeShift;      // x that FreeType adds to a whole glyph's glyf points
    bm::GlyphNameIndex index;

    bm::GlyphsR view() const { return bm::GlyphsR(index); }
};

ComponentFont loadComponentFont(const std::string &fontPath);

// A point of an outline and whether it lies on the curve.
struct OutlinePoint {
    bool onCurve = true;
    bm::Point point;
};
using OutlineContour = std::vector<OutlinePoint>;

// Collects the contours streamed into it, with the current shape's matrix applied.
class OutlineCollector : public bm::Transfer {
public:
    std::vector<OutlineContour> contours;

    bool beginGlyph(const std::string &, int) override { return true; }
    bool beginLayer(double, double, const std::string &, bool, bool, int) override { return true; }
    bool beginShape(const std::string &, int, bool) override;
    void matrix(const bm::Matrix &m) override { matrix_ = m; }
    bool beginContour(int, int) override;
    void moveTo(const bm::Point &p, int) override { add(true, p); }
    void lineTo(const bm::Point &p, int) override { add(true, p); }
    void offCurve(const bm::Point &p, int) override { add(false, p); }
    void curveTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p, int) override;

private:
    void add(bool onCurve, const bm::Point &p);
    bm::Matrix matrix_;
};

// The contour of a bm::Contour (moveTo and lineTo nodes on the curve).
OutlineContour outlineOf(const bm::Contour &contour);

// Without on-curve points that only repeat the midpoint of their off-curve neighbours.
OutlineContour withoutImpliedPoints(const OutlineContour &contour, double tolerance = 0);

// Equal up to the choice of the start point, coordinates within the tolerance.
bool sameCycle(const OutlineContour &a, const OutlineContour &b, double tolerance = 0);

std::string describe(const OutlineContour &contour);

} // namespace bmtest
