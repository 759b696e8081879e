#pragma once

#include "brelmark/glyphs/GlyphsR.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace ot {

struct BinaryStream;

// Code of a subtable format the reader does not know.
constexpr std::int32_t kUnknownCmapFormat = 19;

// The highest Unicode code point; group and range ends above it are refused.
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

// A run of codes: a format 4 segment or a format 8, 12 or 13 group.
struct CmapRange {
    std::int32_t startCode = 0;
    std::int32_t endCode = 0;
    // The glyph of startCode (the first of consecutive glyphs when sequential, else the
    // one glyph of every code).
    std::int32_t glyph = 0;
    bool sequential = true;
    std::vector<std::uint16_t> glyphArray; // the explicit glyphs of a format 4 array segment

    bool operator==(const CmapRange &other) const;
};

// One character-to-glyph mapping of the cmap table with its encoding record.
class CmapSubtable {
public:
    std::uint16_t platformId = 0;
    std::uint16_t encodingId = 0;
    // Absolute input position after reading; relative to the table start when written.
    std::uint32_t offset = 0;
    std::int32_t format = 0;
    std::uint32_t language = 0;
    std::uint32_t length = 0; // as read, or as patched by the table writer
    std::vector<std::int32_t> glyphs; // by code: empty, 256 or 65536 entries; 0 is unmapped
    std::vector<CmapRange> ranges;
    std::map<std::uint32_t, std::int32_t> supplementary; // codes above 0xFFFF
    bool hasSupplementary = false; // build stored a code above 0xFFFF
    bool hasBmp = false;           // build stored a code up to 0xFFFF
    // A Unicode-platform entry the table writer points at the body of its Windows twin.
    bool sharesBody = false;

    CmapSubtable() = default;
    CmapSubtable(std::uint16_t platform, std::uint16_t encoding, std::uint32_t languageId, std::int32_t formatId);

    // The mapping of every Unicode value of the glyphs (in index order, a later glyph
    // winning a shared code). With addSymbolAliases a value in U+F020..U+F0FF also maps
    // the Windows-1252 character of its low byte unless some glyph has that character.
    static CmapSubtable build(std::uint16_t platform, std::uint16_t encoding, std::uint32_t languageId,
                              std::int32_t formatId, const bm::GlyphVector &glyphList, bool addSymbolAliases);

    std::uint16_t platformID() const { return platformId; }
    std::uint16_t encodingID() const { return encodingId; }

    // 0 when unmapped.
    std::int32_t glyphFor(std::uint32_t code) const;
    // The glyph is kept as 16 bits; codes above U+10FFFF are ignored.
    void setMapping(std::uint32_t code, std::int32_t glyph);
    void addMapping(std::uint32_t code, std::int32_t glyph) { setMapping(code, glyph); }
    // The glyph of the first mapped code at or after code, moving code there; 0 (code
    // unchanged) when none follows.
    std::int32_t nextMapped(std::uint32_t &code) const;
    // Whether any code above U+FFFF maps to a glyph.
    bool mapsSupplementary() const;

    // Reads the subtable at the absolute offset; it may not reach past end (the end of
    // its table; by default the end of the input). kReadError on a short or failed input,
    // kUnknownCmapFormat for an unknown format.
    void read(const BinaryStream &stream, std::uint32_t absoluteOffset, std::uint64_t end = UINT64_MAX);
    // Parses the subtable that starts at bytes[0]; the bytes end where the table ends.
    void parse(const std::uint8_t *bytes, std::size_t size);

    // Formats 4, 6, 10 and 12 have a body to write (10 in the layout of 12).
    bool writable() const;
    // The body at the output position; nothing for a format that is not writable.
    void write(const BinaryStream &stream) const;
    // Patches the length field of the body written at tableStart + offset.
    void writeLength(const BinaryStream &stream, std::uint32_t tableStart) const;
    // Whether the format 4 body would be cut to stay within its 16-bit length.
    bool format4Overflows() const;

    // Gives every mapped code to its glyph (glyph 0 and missing glyphs excepted).
    void applyToGlyphs(bm::GlyphVector &glyphList) const;

    // By platform, then encoding, then language.
    bool operator<(const CmapSubtable &other) const;
};

} // namespace ot
