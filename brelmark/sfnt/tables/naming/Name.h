#pragma once

#include "brelmark/sfnt/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ot {

// One name string; platform 1 is stored as Mac Roman, every other platform as UTF-16
// big-endian, whatever the encoding.
struct NameRecord {
    std::int32_t platformID = 3; // a file value above 3 is kept as 4
    std::uint16_t encodingID = 1;
    std::uint16_t languageID = 1033;
    std::uint16_t nameID = 0;
    std::string text; // UTF-8
    // Set by the last write.
    std::uint16_t length = 0;
    std::uint16_t offset = 0;
    std::vector<std::uint8_t> bytes;

    NameRecord() = default;
    NameRecord(std::int32_t platform, std::uint16_t encoding, std::uint16_t language, std::uint16_t name,
               std::string value);
    // A copy carries the IDs and the text: the encoded form belongs to the table written.
    NameRecord(const NameRecord &other);
    NameRecord &operator=(const NameRecord &other);
    // A move keeps everything, so that the list can grow while it is read.
    NameRecord(NameRecord &&) noexcept = default;
    NameRecord &operator=(NameRecord &&) noexcept = default;
};

// A language tag of a format 1 table; name records refer to it by id.
struct LangTagRecord {
    std::uint16_t id = 0; // 0x8000 + its position in the file
    std::uint16_t length = 0;
    std::uint16_t offset = 0;
    std::string text;
    std::vector<std::uint8_t> bytes; // kept from reading; encoded from the text when empty
};

bool nameRecordLess(const NameRecord &a, const NameRecord &b);

// The naming table, its strings held as UTF-8.
class tName : public Table {
public:
    std::vector<NameRecord> records;
    std::vector<LangTagRecord> langTags;

    tName();

    // A record whose string lies past the storage ends the decoding: it and the later
    // records keep empty text.
    void read(const BinaryStream *stream) override;
    // Sorts both lists in place, then encodes and writes every string. Strings of one
    // table that would pass the 16-bit storage offsets are written empty.
    void write(const BinaryStream *stream) override;
    void prepare() override;

    // Sets the name for Macintosh (1, 0, 0) and for Windows (3, 1 or 3, 0 for a symbol
    // font, 1033).
    void setNames(std::uint16_t nameID, const std::string &text, bool symbol, bool forMacintosh, bool forWindows);
    // Empty text changes nothing. A negative platform matches any.
    void setName(std::uint16_t nameID, std::int32_t platform, std::int32_t encoding, std::int32_t language,
                 const std::string &text);
    void addRecord(const NameRecord &record);
    // Negative platform, encoding or language match anything; null when none matches.
    NameRecord *findRecord(std::int32_t platform, std::int32_t encoding, std::int32_t language,
                           std::int32_t nameID);
    // Windows English first (or Macintosh Roman first), then the fallbacks asked for.
    std::string lookupName(std::uint16_t nameID, bool macintoshFirst, bool tryWindows, bool tryMacintosh);
    // Key "nameID.platform.encoding.language"; encoding and language may be "*".
    std::string nameByKey(const std::string &key);
    // Comma-separated keys, tried from left to right.
    std::string nameByKeys(const std::string &keys);
    // -1 when no record holds exactly this text; customOnly skips name IDs below 256.
    std::int32_t nameIdOf(const std::string &text, bool customOnly) const;
};

} // namespace ot
