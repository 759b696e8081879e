#pragma once

#include "brelmark/records/Layer.h"
#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ot {

// One document record of the table as read, with the layer made from the document.
struct SvgEntry {
    std::uint16_t firstGlyph = 0;
    std::uint16_t lastGlyph = 0;
    std::uint32_t offset = 0; // from the start of the document list
    std::uint32_t length = 0;
    std::unique_ptr<bm::Layer> picture; // named "SVG"; none when the document gave nothing
};

// The "SVG " table: one SVG document per glyph with coloured or picture content.
class tSvg : public Table {
public:
    std::vector<SvgEntry> entries;                        // filled by read
    std::map<std::int32_t, std::string> documents;        // glyph index -> document, by prepare
    // Set by the import before read: documents become shapes instead of kept sources.
    bool convertSvgToShapes = false;

    tSvg();

    // Needs "head" (kHeadMissing). Version 0 fills the entries, inflating gzip documents and,
    // with convertSvgToShapes, reading them into upright shapes (a document that does not
    // parse gives no layer); every offset is bounded by the table (kReadError past it).
    // Another version gives none.
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    // Documents from the glyphs' SVG sources, else written from their shapes; a source this
    // program wrote from shapes (it carries the flip group) is written afresh from its shapes.
    void prepare() override;
};

} // namespace ot
