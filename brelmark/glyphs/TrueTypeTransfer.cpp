#include "brelmark/glyphs/TrueTypeData.h"

#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeContours.h"
#include "brelmark/records/Layer.h"

namespace bm {

namespace {

Point trueTypeStreamPoint(const TrueTypePoint &p) { return {double(p.x), double(p.y)}; }

// Streams one closed contour from its first on-curve point, or from the point implied
// between its last and first point when it has none.
void streamTrueTypeContour(Transfer &pen, const std::vector<TrueTypePoint> &points,
                           const TrueTypeContourRange &range)
{
    if (!pen.beginContour(0, -1))
        return;
    const std::size_t count = range.last - range.first + 1;
    std::size_t start = 0;
    while (start < count && !points[range.first + start].onCurve())
        ++start;
    std::size_t k = 0;
    if (start == count) {
        pen.moveTo((trueTypeStreamPoint(points[range.last]) + trueTypeStreamPoint(points[range.first])) / 2, 0);
        start = 0;
    } else {
        pen.moveTo(trueTypeStreamPoint(points[range.first + start]), 0);
        k = 1;
    }
    for (; k < count; ++k) {
        const TrueTypePoint &p = points[range.first + (start + k) % count];
        if (p.onCurve())
            pen.lineTo(trueTypeStreamPoint(p), 0);
        else
            pen.offCurve(trueTypeStreamPoint(p), 0);
    }
    pen.closeContour();
    pen.endContour(false);
}

} // namespace

void TrueTypeData::transferTo(Transfer &pen, const Glyph *glyph) const
{
    const Layer *hintLayer = glyph ? glyph->activeLayer() : nullptr;
    if (!pen.beginGlyph("ttdata", 1))
        return;
    pen.advance(Point(advanceWidth, 0));
    if (pen.beginLayer(advanceWidth, 0, "Body", true, false, 1)) {
        const std::vector<TrueTypeContourRange> ranges = trueTypeContourRanges(endpoint, points.size());
        if (pen.beginShape("", int(ranges.size()), false)) {
            for (const TrueTypeContourRange &range : ranges)
                streamTrueTypeContour(pen, points, range);
            pen.endShape();
        }
        if (hintLayer)
            for (const Hint &hint : hintLayer->hints)
                pen.hint(hint.v, hint.dv, hint.horizontal);
        pen.endLayer();
    }
    pen.endGlyph();
}

} // namespace bm
