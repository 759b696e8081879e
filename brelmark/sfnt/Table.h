#pragma once

#include "brelmark/sfnt/Tags.h"

#include <cstdint>
#include <vector>

namespace ot {

struct BinaryStream;
class FontFile;

// Codes the table layer raises besides the stream codes of Exception.h.
constexpr std::int32_t kNoContainer = 3;    // an operation needs the owning container
constexpr std::int32_t kNotListed = 5;      // only a listed table can be copied from the input
constexpr std::int32_t kTableNotLoaded = 20; // a table could not be brought to Loaded

// Where a table stands; a new table object starts at Unset, which counts as Created.
enum class TableState : std::int32_t {
    Unset = 0,
    Created = 2,  // made in memory with default values
    Loaded = 3,   // parsed
    Listed = 4,   // known from a directory record, data not read
    Raw = 5,      // bytes held in rawData, parsed on demand
    Prepared = 6, // derived fields computed, ready to write
    Written = 7,  // serialised to an output
};

// A polymorphic object that carries a tag.
struct TagObject {
    Tag tag = 0;

    TagObject() = default;
    explicit TagObject(Tag t) : tag(t) {}
    virtual ~TagObject() = default;
};

// Base of the sfnt table classes. A table reaches its siblings through its owner.
class Table : public TagObject {
public:
    std::uint32_t offset = 0; // of the data in the input when read, in the output once written
    std::uint32_t length = 0; // without padding
    std::uint32_t checksum = 0;
    std::vector<std::uint8_t> rawData;
    TableState state = TableState::Unset;
    FontFile *owner = nullptr; // not owned; null for a table constructed directly

    Table() = default;
    explicit Table(Tag t) : TagObject(t) {}

    // Each stream argument may be null for the owner's streams. Parses from the input
    // at offset; nothing in the base.
    virtual void read(const BinaryStream *stream);
    // Serialises to the output. The base copies a listed table's bytes from the owner's
    // input and leaves the state alone.
    virtual void write(const BinaryStream *stream);
    // Computes the fields that depend on the font and the sibling tables; nothing here.
    virtual void prepare();
    // Brings the table to a usable state (parsed, prepared or written) and tells whether
    // that worked.
    virtual bool load();
    // Zero bytes up to the next multiple of 4 of the output position.
    virtual void pad(const BinaryStream *stream);

protected:
    // Only a whole table class copies: a bare base copy would slice.
    Table(const Table &) = default;
    Table &operator=(const Table &) = default;

    // The given stream, else the owner's; kReadError (kWriteError) when there is none.
    const BinaryStream &inputOf(const BinaryStream *stream) const;
    const BinaryStream &outputOf(const BinaryStream *stream) const;
};

} // namespace ot
