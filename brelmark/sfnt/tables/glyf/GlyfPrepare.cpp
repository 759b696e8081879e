#include "brelmark/sfnt/tables/glyf/Glyf.h"

#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/glyphs/ComponentWalk.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/metrics/Head.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/glyf/TrueTypePointCoding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ot {

namespace {

// What a composite's component tree adds up to.
struct CompositeTally {
    std::size_t points = 0;
    std::size_t contours = 0;
    bm::Rect box;
};

std::uint16_t glyfStat16(std::size_t value)
{
    return static_cast<std::uint16_t>(std::min<std::size_t>(value, std::numeric_limits<std::uint16_t>::max()));
}

std::int16_t glyfBoxCoordinate(double value)
{
    return static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
}

void raiseTo(std::uint16_t &field, std::size_t value) { field = std::max(field, glyfStat16(value)); }

bool isCompositeRecord(const bm::Glyph &glyph, const bm::TrueTypeData &data)
{
    return !glyph.components.empty() && data.state != bm::sDecomposed;
}

// The leaf's points rather than its stored box: a box read from a file lies in the file's
// frame, not in that of the points, and need not be tight.
void addLeafBox(const bm::TrueTypeData &data, const bm::Matrix &m, bm::Rect &box)
{
    for (const bm::TrueTypePoint &p : data.points)
        box.include(m.map(bm::Point(p.x, p.y)));
}

void setCompositeBox(bm::TrueTypeData &data, const bm::Rect &box)
{
    if (!box.isValid())
        return;
    data.xMin = glyfBoxCoordinate(std::floor(box.x1));
    data.yMin = glyfBoxCoordinate(std::floor(box.y1));
    data.xMax = glyfBoxCoordinate(std::ceil(box.x2));
    data.yMax = glyfBoxCoordinate(std::ceil(box.y2));
}

// Walks the component tree below a glyph; the path holds the ids of the composites above
// it, so that a cycle or a runaway nesting ends the walk. Gives the composite levels.
int walkGlyfComponents(const tGlyf &glyf, const bm::Glyph &glyph, const bm::Matrix &m, std::vector<std::int32_t> &path,
                       CompositeTally &tally)
{
    const bm::TrueTypeData *data = glyph.ttData();
    if (data) {
        tally.points += data->points.size();
        tally.contours += data->endpoint.size();
    }
    if (!data || !isCompositeRecord(glyph, *data)) {
        if (data)
            addLeafBox(*data, m, tally.box);
        return 0;
    }
    int deepest = 0;
    for (const bm::Component &component : glyph.components) {
        const std::int32_t id = glyf.glyphIdOfName(component.name);
        if (id < 0 || !glyf.glyphs[id] || path.size() >= static_cast<std::size_t>(bm::kComponentDepthLimit)
            || std::find(path.begin(), path.end(), id) != path.end())
            continue;
        path.push_back(id);
        deepest = std::max(deepest, walkGlyfComponents(glyf, *glyf.glyphs[id], component.matrix.multiplied(m), path, tally));
        path.pop_back();
    }
    return deepest + 1;
}

// A composite kept as read keeps its box and bearing as read too.
void prepareComposite(const tGlyf &glyf, std::int32_t id, tMaxp &maxp, bool keptAsRead)
{
    const bm::Glyph &glyph = *glyf.glyphs[id];
    bm::TrueTypeData &data = *glyph.ttData();
    raiseTo(maxp.maxComponentElements, glyph.components.size());
    CompositeTally tally;
    std::vector<std::int32_t> path{id};
    const int depth = walkGlyfComponents(glyf, glyph, bm::Matrix(), path, tally);
    if (!keptAsRead) {
        setCompositeBox(data, tally.box);
        // The box now bounds the outline where it draws, so the composite is written in
        // that frame: renderers move it by its bearing minus its xMin, which becomes 0.
        data.leftSideBearing = data.xMin;
    }
    raiseTo(maxp.maxCompositePoints, tally.points);
    raiseTo(maxp.maxCompositeContours, tally.contours);
    raiseTo(maxp.maxComponentDepth, static_cast<std::size_t>(depth));
}

} // namespace

void tGlyf::prepare()
{
    tMaxp &maxpTable = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    tHead &head = loadedSibling<tHead>(*this, "head", kHeadMissing);
    maxpTable.numGlyphs = glyfStat16(glyphs.size());
    rebuildNameIndex();
    sourceExactness_.clear();
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(glyphs.size()); ++id) {
        bm::Glyph *g = glyphs[id];
        if (!g)
            continue;
        bm::TrueTypeData *data = g->ttDataCreate();
        if (!data)
            throw Exception{kNoTrueTypeData};
        if (isCompositeRecord(*g, *data))
            prepareComposite(*this, id, maxpTable, isSourceExactTree(id));
        if (!data->valid())
            continue;
        raiseTo(maxpTable.maxPoints, data->points.size());
        raiseTo(maxpTable.maxContours, data->endpoint.size());
        if (writesInstructions())
            raiseTo(maxpTable.maxSizeOfInstructions, data->instructions.size());
        head.uniteBox(*data);
        if (!data->endpoint.empty())
            computeTrueTypePointFlags(data->points);
    }
    state = TableState::Prepared;
}

bool tGlyf::writesInstructions() const
{
    // Outside an export (a font read and written again) the instructions stay.
    return !owner || !owner->options || owner->options->writerOptions.writeBinaryHinting();
}

} // namespace ot
