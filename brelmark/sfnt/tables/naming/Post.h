#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ot {

constexpr std::uint32_t kPostVersion1 = 0x00010000;
constexpr std::uint32_t kPostVersion2 = 0x00020000;
constexpr std::uint32_t kPostVersion25 = 0x00025000;
constexpr std::uint32_t kPostVersion3 = 0x00030000;
constexpr std::uint32_t kPostVersion4 = 0x00040000;

// No name for a glyph index (an index beyond the end of a list).
constexpr std::int32_t kPostNameMissing = 21;

// The PostScript table: italic angle, underline, fixed pitch and, in version 2.0, the
// glyph names.
class tPost : public Table {
public:
    std::uint32_t version = kPostVersion2;
    std::int32_t italicAngle = 0; // 16.16 fixed
    std::int16_t underlinePosition = 0;
    std::int16_t underlineThickness = 0;
    bool isFixedPitch = false;
    std::uint32_t minMemType42 = 0;
    std::uint32_t maxMemType42 = 0;
    std::uint32_t minMemType1 = 0;
    std::uint32_t maxMemType1 = 0;
    // Version 2.0: the stored strings in storage order; version 4.0: one name per glyph.
    std::vector<std::string> names;
    // Version 2.0: one name index per glyph; version 2.5: one signed offset per glyph.
    std::vector<std::uint16_t> glyphNameIndex;
    std::uint16_t numGlyphs = 0;
    // The length-prefixed strings written in version 2.0: built by build, or as read.
    std::vector<std::uint8_t> storage;

    tPost();

    // Version 4.0 needs the owner's "maxp" (kMaxpMissing without it).
    void read(const BinaryStream *stream) override;
    void write(const BinaryStream *stream) override;
    // Version 2.0 names from the container's glyph records; version 1.0 without them.
    void prepare() override;

    // The name of a glyph; kPostNameMissing where versions 1.0, 2.0 and 2.5 have none.
    std::string glyphName(std::uint32_t glyph) const;
    // Makes the names unique in place and builds the version 2.0 indices and storage.
    void build(std::vector<std::string> &glyphNames);
};

} // namespace ot
