#pragma once

#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/TableServer.h"
#include "brelmark/sfnt/Tags.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

namespace bm {
struct Options;
}

namespace ot {

// Codes of the container.
constexpr std::int32_t kBadDirectory = 1; // numTables outside 1..256, a record past the input

// The progress and cancel hook of an import or export: kind 0 sets a percentage, kind 1
// shows (value 1) or hides (0) the display; true when the user asked to stop.
using ProgressCallback = std::function<bool(std::int32_t kind, std::int32_t value)>;

// The table container of an sfnt font: its stream pairs and one table object per tag.
class FontFile {
public:
    std::unique_ptr<BinaryStream> inputStream;  // tables are read from its input side
    std::unique_ptr<BinaryStream> outputStream; // its input side reads back what was written
    TableServer *tableServer = nullptr;         // not owned; tables come from it instead of a file
    ProgressCallback progressCallback;
    void *importTarget = nullptr;         // what an import fills, for the table readers
    const bm::Options *options = nullptr; // the export's settings, not owned; null outside an export
    std::int32_t outlineKind = 0; // 1 for PostScript outlines ("CFF " or "CFF2"), 0 for "glyf"
    bool cubicOutlines = false;   // version 'CUBE': the "glyf" curves are cubic
    std::uint32_t headerOffset = 0;    // of the offset table in the input (a collection face)
    std::uint32_t tableOffsetBase = 0; // added to every offset of the directory
    std::uint32_t checkSumAdjustmentPosition = 0; // recorded by the head writer; 0 = unknown
    std::vector<std::unique_ptr<Table>> tables; // at most one per tag, in insertion order
    std::uint64_t inputSize = 0;                // measured once
    std::vector<Tag> sourceOrder; // tags by data offset in the file read: its own write order

    // Over a stream used for input only; for output only (nothing to read back); for both.
    explicit FontFile(std::istream *input);
    explicit FontFile(std::ostream *output);
    explicit FontFile(std::iostream *both);
    explicit FontFile(TableServer *server);
    FontFile(const FontFile &) = delete;
    FontFile &operator=(const FontFile &) = delete;
    virtual ~FontFile();

    // A new table of the class the tag selects, owned by this container but not added.
    virtual std::unique_ptr<Table> createTable(Tag tag);
    // Adds the table; one with the same tag is deleted and the new one takes its place.
    virtual Table *addTable(std::unique_ptr<Table> table);
    // Always a fresh table: an existing one of that tag is discarded.
    virtual Table *createAndAddTable(Tag tag);
    // Whether the input holds an sfnt font, checked without creating tables.
    virtual bool validate();
    // Parses the table from this container's input, bounded to the table's own bytes.
    virtual void loadTable(Table &table);
    // One Listed table per directory record (Raw from a table server); the table count.
    virtual std::size_t readDirectory();
    // The whole sfnt file to the output. With noSignature no "DSIG" table is written.
    // A table that fails is reported, gets no directory record and, once the rest is
    // written, makes write throw its code.
    virtual void write(bool sortByRecommendedOrder, bool noSignature);

    // The table of that tag, or null. With load, a listed or raw table is parsed first,
    // and a table that is then not Loaded raises kTableNotLoaded.
    Table *table(Tag tag, bool load);
    std::vector<std::unique_ptr<Table>>::iterator findTableNode(Tag tag);
    bool removeTable(Tag tag);
    // The glyph records of the outline table ("glyf", else "CFF " or "CFF2"), brought up
    // with its load; null when the table is missing or does not load.
    bm::GlyphVector *glyphRecords();
    // A fresh "DSIG" holding one format-1 signature, written last in the file's own order.
    void addSignature(const std::vector<std::uint8_t> &bytes);

    void setStreams(std::iostream *both);
    void setOutputStream(std::ostream *output);

    // For code that lays out sfnt data itself: loads and writes the table, giving the
    // number of bytes written.
    std::uint32_t writeTableAt(const BinaryStream &stream, Table &table);
    // Sum of the big-endian u32 words of the read-back side in [from, to).
    static std::uint32_t rangeChecksum(std::uint64_t from, std::uint64_t to, const BinaryStream &stream);
    // 0xB1B0AFBA minus (sum plus the words from 0 to end).
    static std::uint32_t checkSumAdjustment(std::uint32_t sum, std::uint64_t end, const BinaryStream &stream);

private:
    std::size_t readServedTables();
    void readDirectoryRecords(std::uint16_t count);
    void measureInput();
    // Writes one table at the position and gives the position after its padding.
    std::uint64_t writeTable(Table &table, std::uint64_t position);
};

} // namespace ot
