#include "brelmark/sfntexport/GlyphConversion.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfntexport/ExportSplines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ot {

namespace {

constexpr std::int16_t kNoPointYet = std::numeric_limits<std::int16_t>::max();

void startEmptyRecordBox(bm::TrueTypeData &record)
{
    record.xMin = record.yMin = kNoPointYet;
    record.xMax = record.yMax = std::numeric_limits<std::int16_t>::min();
}

std::uint16_t exportAdvanceWidth(double width)
{
    if (!(width > 0))
        return 0;
    const double high = std::numeric_limits<std::uint16_t>::max();
    return static_cast<std::uint16_t>(bm::roundHalfAway(std::min(width, high)));
}

// A device-metrics record read from a font keeps its largest size as the limit.
void updateRecordYPels(bm::TrueTypeData &record)
{
    if (record.yPels == 1 && !record.hdmx.empty())
        record.yPels = static_cast<std::uint8_t>(record.hdmx.rbegin()->first + 1);
}

// Kept components: the record is valid like one read from a composite glyph, so that its
// box counts in the font's box.
void setBoxOfComponents(bm::TrueTypeData &record, const bm::Rect &box)
{
    if (box.empty || !box.isValid()) {
        record.xMin = record.yMin = record.xMax = record.yMax = 0;
        return;
    }
    record.state = bm::sValid;
    record.xMin = roundToInt16(std::floor(box.x1));
    record.yMin = roundToInt16(std::floor(box.y1));
    record.xMax = roundToInt16(std::ceil(box.x2));
    record.yMax = roundToInt16(std::ceil(box.y2));
}

void setRecordVerticalMetrics(bm::TrueTypeData &record, const bm::Glyph &glyph)
{
    const double height = glyph.advanceHeight();
    if (height == 0 || !std::isfinite(height))
        return;
    record.topSideBearing = roundToInt16(height - record.yMax);
    record.advanceHeight = roundToInt16(height - glyph.vsb());
}

} // namespace

void GlyphConversion::convertGlyph(bm::Glyph &glyph, bool decompose)
{
    bm::TrueTypeData &record = *glyph.ttDataCreate();
    record.clear(false);
    record.advanceWidth = exportAdvanceWidth(glyph.advanceWidth());
    updateRecordYPels(record);
    if (glyph.components.empty() || decompose) {
        startEmptyRecordBox(record);
        if (decompose) {
            recursionDepth_ = 0;
            decomposeInto(glyph, record, bm::Matrix());
        } else if (bm::Layer *layer = exportLayer(glyph.bmData())) {
            for (const bm::Shape &shape : layer->shapes)
                convertShape(shape, record, layer->matrix);
        }
        if (record.state == bm::sEmpty && !record.endpoint.empty())
            record.state = bm::sValid;
        if (record.xMin == kNoPointYet)
            record.xMin = record.yMin = record.xMax = record.yMax = 0;
    } else {
        const bm::GlyphsR resolver(glyphsByName);
        setBoxOfComponents(record, glyph.boundingBox(resolver, bm::Matrix(), true, false, false));
    }
    record.leftSideBearing = record.xMin;
    setRecordVerticalMetrics(record, glyph);
}

void GlyphConversion::decomposeInto(const bm::Glyph &glyph, bm::TrueTypeData &record, const bm::Matrix &matrix)
{
    if (!glyph.components.empty())
        countCompositeVisit();
    if (const bm::Layer *layer = exportLayer(glyph.bmData()))
        for (const bm::Shape &shape : layer->shapes)
            convertShape(shape, record, layer->matrix.multiplied(matrix));
    for (const bm::Component &component : glyph.components) {
        record.state = bm::sDecomposed;
        if (const bm::Glyph *base = componentGlyph(component.name))
            decomposeInto(*base, record, component.matrix.multiplied(matrix));
    }
}

} // namespace ot
