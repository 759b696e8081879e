#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/Options.h"
#include "brelmark/records/Shape.h"

#include <cstdint>
#include <map>
#include <string>

namespace bm {
class BrelmarkData;
class Font;
class Layer;
class Transfer;
class TrueTypeData;
} // namespace bm

namespace ot {

class ExportSplines;

// Turns the glyphs of a font into TrueType glyph records for the glyf table: picks the
// exported layer, keeps or flattens components, converts contours into integer quadratic
// points of one direction per glyph and fills the record's metrics and box. One object
// serves one export and holds all of its working state, so exports may run side by side.
class GlyphConversion {
public:
    // Export records by name, through which components are resolved; filled by the writer.
    bm::GlyphNameIndex glyphsByName;

    GlyphConversion(const bm::Font &font, const bm::Options &options);

    const bm::Font &font() const { return *font_; }
    const bm::Options &options() const { return options_; }
    // Takes a new copy of the options; the direction flag follows CorrectDirection.
    void setOptions(const bm::Options &options);

    // A new glyph that copies the glyph with a copy of its TrueType record, which the
    // export may rewrite, and shares its other data, which the export only reads.
    static bm::Ref<bm::Glyph> exportRecord(const bm::Glyph &glyph);
    // The two halves of exportRecord: the first touches nothing shared with other glyphs
    // (worker threads make it), the second takes references to the shared data.
    static bm::Ref<bm::Glyph> ownedPartOfExportRecord(const bm::Glyph &glyph);
    static void shareReadOnlyData(const bm::Glyph &glyph, bm::Glyph &record);
    // The layer whose outline is exported, or none.
    bm::Layer *exportLayer(bm::BrelmarkData *data) const;
    // Whether the glyph's components must be flattened into its own points. Throws
    // ot::Exception 29 when a component chain visits more than 21 composites.
    bool mustDecompose(const bm::Glyph *glyph);
    // Whether convertGlyph must rebuild the glyph's TrueType record: it has none, or the
    // options change what it holds (decomposition, pictures, a direction to correct).
    bool mustConvert(const bm::Glyph &glyph, bool decompose) const;
    // Clears the glyph's TrueType record (created when missing) and fills it anew.
    void convertGlyph(bm::Glyph &glyph, bool decompose);
    // Flattens the glyph and its components, mapped by matrix, into the record.
    void decomposeInto(const bm::Glyph &glyph, bm::TrueTypeData &record, const bm::Matrix &matrix);
    // Appends the contours of one shape, mapped by its own matrix followed by matrix.
    void convertShape(const bm::Shape &shape, bm::TrueTypeData &record, const bm::Matrix &matrix);

    // Fills the maps (either may be null; both are cleared first) from the layer's named
    // nodes: node name to point index, and running node index to point index.
    static void mapNamedNodesToPoints(std::map<std::string, std::int32_t> *nameMap,
                                      std::map<std::int32_t, std::int32_t> *indexMap,
                                      const bm::TrueTypeData *record, const bm::Layer *layer);
    // True unless some record holds TrueType outline contours or kept components.
    static bool hasNoOutlineGlyphs(const bm::GlyphVector &glyphs);

    // The outline the PostScript autohinter reads for a layer: its first shape with the
    // matrix applied, every node on-curve and rounded, overlaps removed, positive area.
    // False when the layer has no shape.
    static bool autohintShape(const bm::Layer &layer, bm::Shape &out);
    // Streams autohintShape of the layer through a CurvesFilter into the autohinter.
    void autohintInput(const bm::Layer &layer, bm::Transfer &autohinter) const;

private:
    const bm::Font *font_;
    bm::Options options_;
    std::int32_t recursionDepth_ = 0;
    bool directionFlag_ = false;
    bool firstShapeDirection_ = false;
    bm::Shape pictureScratch_; // the traced outline of the shape being converted

    bool mustDecomposeVisit(const bm::Glyph *glyph);
    void convertContour(ExportSplines &pen, const bm::Contour &contour, const bm::Matrix &full, bool reverse);
    void countCompositeVisit();
    const bm::Glyph *componentGlyph(const std::string &name) const;
    bool hasDirectionToCorrect(const bm::Glyph &glyph) const;
    static bool drawsCounterClockwise(const bm::Shape &shape, const bm::Matrix &placement);
};

} // namespace ot
