#include "brelmark/sfntexport/GlyphConversion.h"

#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/records/Layer.h"

#include <cmath>

namespace ot {

namespace {

constexpr double kPointMatchReach = 1.0;  // both offsets below this
constexpr double kPointMatchExact = 0.001; // a sum of offsets below this ends the search

// Index of the record's point nearest to p within reach in x and y, or -1.
std::int32_t nearestRecordPoint(const bm::TrueTypeData &record, const bm::Point &p)
{
    std::int32_t best = -1;
    double bestDistance = 0;
    for (std::size_t i = 0; i < record.points.size(); ++i) {
        const double dx = std::fabs(record.points[i].x - p.x);
        const double dy = std::fabs(record.points[i].y - p.y);
        if (!(dx < kPointMatchReach && dy < kPointMatchReach))
            continue;
        if (best < 0 || dx + dy < bestDistance) {
            best = static_cast<std::int32_t>(i);
            bestDistance = dx + dy;
        }
        if (dx + dy < kPointMatchExact)
            break;
    }
    return best;
}

} // namespace

void GlyphConversion::mapNamedNodesToPoints(std::map<std::string, std::int32_t> *nameMap,
                                            std::map<std::int32_t, std::int32_t> *indexMap,
                                            const bm::TrueTypeData *record, const bm::Layer *layer)
{
    if (nameMap)
        nameMap->clear();
    if (indexMap)
        indexMap->clear();
    if (!record || !layer)
        return;
    std::int32_t position = 0;
    for (const bm::Shape &shape : layer->shapes)
        for (const bm::Contour &contour : shape.contours)
            for (const bm::Node &node : contour.nodes) {
                const std::int32_t here = position++;
                if (node.name.empty())
                    continue;
                const std::int32_t index = nearestRecordPoint(*record, shape.matrix.map(node.point));
                if (index < 0)
                    continue;
                if (nameMap)
                    (*nameMap)[node.name] = index;
                if (indexMap)
                    (*indexMap)[here] = index;
            }
}

bool GlyphConversion::hasNoOutlineGlyphs(const bm::GlyphVector &glyphs)
{
    for (const bm::Glyph *glyph : glyphs) {
        const bm::TrueTypeData *record = glyph ? glyph->ttData() : nullptr;
        if (!record)
            continue;
        const bool keptComponents = !glyph->components.empty() && record->state != bm::sDecomposed;
        if (keptComponents || (record->state != bm::sEmpty && !record->endpoint.empty()))
            return false;
    }
    return true;
}

} // namespace ot
