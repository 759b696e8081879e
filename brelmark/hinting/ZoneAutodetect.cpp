#include "brelmark/hinting/ZoneAutodetect.h"

#include "brelmark/font/Font.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/records/Layer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace bm {

namespace {

using ZoneGlyphNames = std::initializer_list<const char *>;

const ZoneGlyphNames kBaseOvershootGlyphs = {"U", "V", "afii10032", "C", "G", "O", "Theta"};
const ZoneGlyphNames kXHeightFlatGlyphs = {"afii10087", "y", "v", "w", "x", "u"};
const ZoneGlyphNames kXHeightOvershootGlyphs = {"rho", "afii10065", "afii10080", "a", "c", "e", "o"};
const ZoneGlyphNames kCapFlatGlyphs = {"Epsilon", "E", "F", "afii10031", "K", "L", "H", "I"};
const ZoneGlyphNames kCapOvershootGlyphs = {"A", "Theta", "afii10032", "C", "G", "O"};
const ZoneGlyphNames kDescenderFlatGlyphs = {"afii10082", "rho", "p", "q"};
const ZoneGlyphNames kDescenderOvershootGlyphs = {"eta", "afii10085", "g"};

// Overshoots more than this share of the flat height belong to another kind of letter.
constexpr double kMaxOvershootShare = 0.3;
// Baseline overshoots deeper than this many thousandths of the em are descenders.
constexpr double kMaxBaseOvershootPerMille = 30;

// Measures reference glyphs of one font layer by layer.
class ZoneGlyphBoxes {
public:
    ZoneGlyphBoxes(Font &font, const std::string &masterName) : font_(font), masterName_(masterName) {}

    // The untransformed box of the glyph's measured layer; none when it cannot be measured.
    std::optional<Rect> box(const char *glyphName) const
    {
        const Glyph *glyph = font_.findGlyph(glyphName);
        if (!glyph)
            return std::nullopt;
        const BrelmarkData *data = glyph->bmData();
        if (!data)
            return std::nullopt;
        const Layer *layer = masterName_.empty() ? data->activeLayer() : glyph->layerByName(masterName_);
        if (!layer)
            return std::nullopt;
        const Rect box = layer->boundingBox(font_.glyphSet(), Matrix(), false, false);
        if (!box.isValid())
            return std::nullopt;
        return box;
    }

    // The highest top (or, with lowest, the lowest bottom) of the glyphs that can be measured.
    std::optional<double> extreme(ZoneGlyphNames names, bool lowest) const
    {
        std::optional<double> result;
        for (const char *name : names)
            if (const auto found = box(name)) {
                const double edge = lowest ? found->y1 : found->y2;
                result = result ? (lowest ? std::min(*result, edge) : std::max(*result, edge)) : edge;
            }
        return result;
    }

private:
    Font &font_;
    const std::string &masterName_;
};

// The overshoot beyond a flat edge: the farthest edge of the overshoot glyphs in the flat
// edge's direction, started over from the flat edge by a glyph that falls short of it or
// reaches too far. None when no overshoot glyph was measured.
std::optional<double> zoneOvershoot(const ZoneGlyphBoxes &boxes, ZoneGlyphNames names, double flat, bool downwards)
{
    std::optional<double> overshoot;
    for (const char *name : names) {
        const auto found = boxes.box(name);
        if (!found)
            continue;
        const double edge = downwards ? found->y1 : found->y2;
        const double current = overshoot.value_or(flat);
        const bool fallsShort = downwards ? edge > flat : edge < flat;
        if (fallsShort || (edge - flat) / flat > kMaxOvershootShare)
            overshoot = flat;
        else
            overshoot = downwards ? std::min(current, edge) : std::max(current, edge);
    }
    return overshoot;
}

Zone makeDetectedZone(const char *name, double position, double width, bool top)
{
    Zone zone;
    zone.name = name;
    zone.position = position;
    zone.width = width;
    zone.top = top;
    return zone;
}

// Zones too close to one already found are left out.
void addDetectedZone(std::vector<Zone> &zones, Zone zone)
{
    bool near = false;
    bool overlap = false;
    for (const Zone &other : zones)
        if (zone.isNear(other, 1, near, overlap))
            return;
    zones.push_back(std::move(zone));
}

double detectedBaseDepth(const ZoneGlyphBoxes &boxes, double unitsPerEm)
{
    const double limit = -(unitsPerEm * kMaxBaseOvershootPerMille / 1000);
    double depth = 0;
    for (const char *name : kBaseOvershootGlyphs)
        if (const auto found = boxes.box(name))
            if (found->y1 >= limit)
                depth = std::min(depth, found->y1);
    return depth;
}

void detectTopZone(const ZoneGlyphBoxes &boxes, std::vector<Zone> &zones, const char *name, ZoneGlyphNames flat,
                   ZoneGlyphNames overshootGlyphs)
{
    const auto height = boxes.extreme(flat, false);
    if (!height || *height <= 0)
        return;
    if (const auto overshoot = zoneOvershoot(boxes, overshootGlyphs, *height, false))
        addDetectedZone(zones, makeDetectedZone(name, *height, *overshoot - *height, true));
}

void detectDescenderZone(const ZoneGlyphBoxes &boxes, std::vector<Zone> &zones)
{
    const auto depth = boxes.extreme(kDescenderFlatGlyphs, true);
    const double baseWidth = zones.front().width;
    if (!depth || *depth >= 0 || *depth >= -baseWidth)
        return;
    const auto overshoot = zoneOvershoot(boxes, kDescenderOvershootGlyphs, *depth, true);
    if (overshoot && (zones.size() < 2 || *overshoot < zones.back().position))
        addDetectedZone(zones, makeDetectedZone("dsc", *depth, *depth - *overshoot, false));
}

} // namespace

ZoneAutodetect::ZoneAutodetect(Font &measuredFont, double fontUnitsPerEm, std::string master)
    : font(measuredFont), unitsPerEm(fontUnitsPerEm), masterName(std::move(master))
{
}

void ZoneAutodetect::calculateZones()
{
    zones.clear();
    const ZoneGlyphBoxes boxes(font, masterName);
    const double baseDepth = detectedBaseDepth(boxes, unitsPerEm);
    addDetectedZone(zones, makeDetectedZone("base", 0, std::abs(baseDepth), false));
    detectTopZone(boxes, zones, "xhgt", kXHeightFlatGlyphs, kXHeightOvershootGlyphs);
    detectTopZone(boxes, zones, "caps", kCapFlatGlyphs, kCapOvershootGlyphs);
    detectDescenderZone(boxes, zones);
}

} // namespace bm
