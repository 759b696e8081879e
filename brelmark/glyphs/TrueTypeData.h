#pragma once

#include "brelmark/glyphs/GlyphData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bm {

class Layer;
class Transfer;

// Flag bits of a TrueType point: those of the glyf table, and a touched mark.
enum TrueTypePointFlag : std::uint8_t {
    ttOnCurve = 0x01,
    ttXShort = 0x02,
    ttYShort = 0x04,
    ttRepeat = 0x08,
    ttXSame = 0x10,
    ttYSame = 0x20,
    ttTouched = 0x80,
};

struct TrueTypePoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t flag = 0;

    bool onCurve() const { return (flag & ttOnCurve) != 0; }
};

// States of TrueType glyph data.
enum TrueTypeState : std::int32_t {
    sEmpty = 0,
    sValid = 1,
    sDecomposed = 2, // a composite resolved into points
};

// A glyph's outline as the glyf table stores it (integer points with on-curve flags,
// contour end indices, instructions), with its metrics, device widths and named points.
class TrueTypeData : public GlyphData {
public:
    std::int32_t state = sEmpty;
    std::uint16_t advanceWidth = 0;
    std::int16_t leftSideBearing = 0;
    std::int16_t advanceHeight = 0;
    std::int16_t topSideBearing = 0;
    std::int16_t xMin = 0;
    std::int16_t yMin = 0;
    std::int16_t xMax = 0;
    std::int16_t yMax = 0;
    std::vector<std::uint16_t> endpoint; // last point index of each contour
    std::vector<TrueTypePoint> points;
    std::map<std::string, std::int32_t> pointsMap;
    std::vector<std::uint8_t> instructions;
    std::uint8_t yPels = 1;
    std::map<std::uint8_t, std::uint8_t> hdmx; // pixel size -> advance width in pixels
    // The glyf record this data was read from, and the digest of the outline it held then:
    // while the outline keeps that digest, the export writes the record back as it came.
    std::vector<std::uint8_t> sourceRecord;
    std::uint64_t sourceDigest = 0;

    TrueTypeData() { clear(true); }
    TrueTypeData(const TrueTypeData &other) = default;
    TrueTypeData &operator=(const TrueTypeData &) = delete;

    TrueTypeData *copy() const override { return new TrueTypeData(*this); }
    std::int32_t getType() const override { return dtTrueType; }
    bool hasBody(bool prepareExport) const override;
    // The box around the four corners of the stored point box, mapped (empty unless valid).
    Rect boundingBox(const GlyphsR &glyphs, const Matrix &m, bool prepareExport,
                     bool skipFlaggedShapes) const override;
    Ref<BrelmarkData> getBrelmarkData() override;

    bool valid() const { return state == sValid || state == sDecomposed; }
    bool empty() const { return state == sEmpty || endpoint.empty(); }

    void clear(bool all);
    void clearImports();
    void updateBoundingBox();
    // Rebuilds the layer's outline from the points.
    void fillLayer(Layer &layer, bool splitRuns, bool cubicHandles) const;
    // Streams the points as one layer; the hints come from the glyph's active layer.
    void transferTo(Transfer &pen, const Glyph *glyph) const;
};

} // namespace bm
