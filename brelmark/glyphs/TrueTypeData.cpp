#include "brelmark/glyphs/TrueTypeData.h"

#include "brelmark/glyphs/BrelmarkData.h"

#include <algorithm>
#include <limits>

namespace bm {

bool TrueTypeData::hasBody(bool) const { return valid() && !points.empty(); }

Rect TrueTypeData::boundingBox(const GlyphsR &, const Matrix &m, bool, bool) const
{
    if (!valid())
        return Rect();
    // All four corners, so that a rotation still gives a box around the outline's box.
    Rect box;
    box.include(m.map(Point(xMin, yMin)));
    box.include(m.map(Point(xMax, yMin)));
    box.include(m.map(Point(xMin, yMax)));
    box.include(m.map(Point(xMax, yMax)));
    return box;
}

Ref<BrelmarkData> TrueTypeData::getBrelmarkData()
{
    Ref<BrelmarkData> converted = makeRef<BrelmarkData>();
    fillLayer(converted->bodyLayerStrict(), false, false);
    return converted;
}

void TrueTypeData::clear(bool all)
{
    status = gdsOK;
    state = sEmpty;
    advanceWidth = 0;
    leftSideBearing = 0;
    advanceHeight = 0;
    topSideBearing = 0;
    endpoint.clear();
    points.clear();
    instructions.clear();
    pointsMap.clear();
    sourceRecord.clear();
    sourceDigest = 0;
    if (!all)
        return;
    hdmx.clear();
    yPels = 1;
    xMin = yMin = xMax = yMax = 0;
}

void TrueTypeData::clearImports()
{
    instructions.clear();
    hdmx.clear();
    yPels = 1;
}

void TrueTypeData::updateBoundingBox()
{
    const std::int16_t high = std::numeric_limits<std::int16_t>::max();
    xMin = yMin = high;
    xMax = yMax = std::int16_t(-high);
    for (const TrueTypePoint &p : points) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
}

} // namespace bm
