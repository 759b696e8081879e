#pragma once

#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/tables/cmap/CmapSubtable.h"

#include <cstdint>
#include <vector>

namespace ot {

// The character map table: encoding records and their subtables.
class tCmap : public Table {
public:
    std::uint16_t version = 0;
    std::vector<CmapSubtable> subtables; // in insertion order until write sorts them
    bool symbol = false;           // a symbol font with a Windows symbol (3, 0) subtable
    bool remapSymbolCodes = false; // a code in U+F020..U+F0FF also maps its Windows-1252 character

    tCmap();
    // The version and every subtable; the export flags start cleared.
    tCmap(const tCmap &other);
    tCmap &operator=(const tCmap &other);

    // kUnsupportedVersion (8) for a version other than 0; kReadError when a record or a
    // subtable lies outside the table; kUnknownCmapFormat for an unknown subtable format.
    void read(const BinaryStream *stream) override;
    // Adds the Unicode-platform entries that share the Windows bodies, sorts the
    // subtables and writes those with a body the writer can produce; the others are left
    // out of the file.
    void write(const BinaryStream *stream) override;
    // Builds the Windows subtable when there is none, the Macintosh one, and the (3, 10)
    // format 12 one for codes above U+FFFF or a format 4 body too large to hold every
    // code; fills the OS/2 Unicode-range and code-page bits that are still empty.
    void prepare() override;

    // An empty table, freshly created.
    void initNew();

    // The first subtable matching every non-negative argument; null when none.
    CmapSubtable *findSubtable(std::int32_t platform, std::int32_t encoding, std::int32_t format,
                               std::int64_t language);
    const CmapSubtable *findSubtable(std::int32_t platform, std::int32_t encoding, std::int32_t format,
                                     std::int64_t language) const;
};

} // namespace ot
