#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/glyphs/CharStringSource.h"
#include "brelmark/glyphs/GlyphData.h"
#include "brelmark/records/Layer.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace bm {

class TrueTypeData;

// Layers keep their addresses while others are added (the layer rules hand out pointers).
using LayerList = std::list<Layer>;

// Node and contour counts of a drawing.
struct NodeContourCount {
    std::int32_t nodes = 0;
    std::int32_t contours = 0;
};

// The library's own outline data: an ordered list of layers owned by value, the rules that
// pick the active, body, mask and export layer, and a cached bounding box.
class BrelmarkData : public GlyphData {
public:
    LayerList layers;
    // The charstring of an imported CFF glyph; shared by copies, never changed.
    std::shared_ptr<const CharStringSource> charStringSource;

    BrelmarkData() = default;
    BrelmarkData(const BrelmarkData &other);
    BrelmarkData &operator=(const BrelmarkData &) = delete;

    // Slots.
    BrelmarkData *copy() const override;
    std::int32_t getType() const override { return dtBrelmark; }
    void updated() override { resetBbox(); }
    bool modified() const override { return true; }
    bool hasBody(bool prepareExport) const override;
    bool hasPictures(bool withImageData) const override;
    bool hasImageData() const override;
    bool hasColors() const override;
    bool hasHints() const override;
    std::int32_t countPictures() const override;
    std::int32_t countShapes() const override;
    Rect boundingBox(const GlyphsR &glyphs, const Matrix &m, bool prepareExport,
                     bool skipFlaggedShapes) const override;
    // Transforms every layer and drops the cached box; the identity changes nothing.
    void transform(const Matrix &m, bool apply) override;
    Ref<BrelmarkData> getBrelmarkData() override;

    // Layer rules.
    // The first layer named name (exactly, or ignoring ASCII case); the empty name gives the
    // first layer.
    Layer *findLayer(const std::string &name, bool exact);
    const Layer *findLayer(const std::string &name, bool exact) const;
    LayerList::iterator findLayerPosition(const std::string &name, bool exact);
    // The layer named exactly name, appended when missing.
    Layer &layerCreate(const std::string &name);
    // The layer that editing, metrics and export treat as the glyph's outline.
    Layer *activeLayer();
    const Layer *activeLayer() const;
    Layer *bodyLayer();
    // The layer named "Body", appended when missing.
    Layer &bodyLayerStrict();
    // The service layer "mask." + the active layer's name, or the last mask-like layer.
    Layer *maskLayer(bool createIfMissing);
    // The layer format writers draw: a "bw" layer stands in for a coloured active layer.
    Layer *exportLayer(bool preferBw);

    Contour &addContour(const Contour &contour);
    Shape &addShape(const Shape &shape);
    NodeContourCount countNodesContours() const;
    void checkContours();
    void resetBbox() { cachedBox_ = Rect(); }
    // Repairs contours that repeat their first node at the end, keeping masters compatible.
    bool removeClosingDuplicates();
    bool hasFractionalCoordinates() const;
    // Rebuilds the "Body" layer from TrueType points; nothing without data.
    void setFromTrueType(const TrueTypeData *data, bool splitRuns, bool cubicHandles);

private:
    mutable Rect cachedBox_;
    mutable Matrix cachedMatrix_;
    mutable bool cachedPrepareExport_ = true;
    mutable bool cachedSkipFlagged_ = false;
};

} // namespace bm
