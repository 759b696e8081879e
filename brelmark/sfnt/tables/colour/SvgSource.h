#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/records/Layer.h"

#include <cstdint>
#include <string>

namespace bm {
class Glyph;
}

namespace ot {

// The "<svg ...>" start tag every written document opens with.
std::string svgDocumentHeader(std::int32_t glyphIndex);

// Placement of a document read from the table: its viewBox scaled to the em, y flipped.
bm::Matrix svgViewBoxMatrix(const std::string &document, double unitsPerEm);

// The layer a glyph's document comes from ("SVG", "Color", "Body", else the active one),
// or null when it has no shapes or holds only plain black outlines.
const bm::Layer *svgPictureLayer(const bm::Glyph &glyph);

// The document of a layer whose one shape carries an SVG source: the source as it stands
// when its placement is the flip, else with the header and a group carrying the placement.
// False for any other layer.
bool svgDocumentFromSource(const bm::Layer &layer, std::int32_t glyphIndex, std::string &document);

// The document written from the layer's shapes under the flip, pictures embedded;
// false when the writer fails.
bool svgGeneratedDocument(const bm::Layer &layer, std::int32_t glyphIndex, std::string &document);

} // namespace ot
