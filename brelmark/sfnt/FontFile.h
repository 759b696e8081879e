#pragma once

#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/Tags.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

namespace ot {

// The table container of an sfnt font: its stream pairs and one table object per tag.
class FontFile {
public:
    std::unique_ptr<BinaryStream> inputStream;  // tables are read from its input side
    std::unique_ptr<BinaryStream> outputStream; // its input side reads back what was written
    std::int32_t outlineKind = 0; // 1 for PostScript outlines ("CFF " or "CFF2"), 0 for "glyf"
    std::vector<std::unique_ptr<Table>> tables; // at most one per tag, in insertion order

    // Over a stream used for input only; for output only (nothing to read back); for both.
    explicit FontFile(std::istream *input);
    explicit FontFile(std::ostream *output);
    explicit FontFile(std::iostream *both);
    FontFile(const FontFile &) = delete;
    FontFile &operator=(const FontFile &) = delete;
    virtual ~FontFile();

    // A new table of the class the tag selects, owned by this container but not added.
    virtual std::unique_ptr<Table> createTable(Tag tag);
    // Adds the table; one with the same tag is deleted and the new one takes its place.
    virtual Table *addTable(std::unique_ptr<Table> table);
    // Always a fresh table: an existing one of that tag is discarded.
    virtual Table *createAndAddTable(Tag tag);
    // Parses the table from this container's input at its offset.
    virtual void loadTable(Table &table);

    // The table of that tag, or null. With load, a listed or raw table is parsed first,
    // and a table that is then not Loaded raises kTableNotLoaded.
    Table *table(Tag tag, bool load);
    // The glyph records of the outline table ("glyf", else "CFF " or "CFF2"), brought up
    // with its load; null when the table is missing or does not load.
    bm::GlyphVector *glyphRecords();
};

} // namespace ot
