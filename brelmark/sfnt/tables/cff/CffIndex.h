#pragma once

#include <cstddef>
#include <cstdint>
#include <ios>
#include <string>
#include <vector>

namespace ot {

struct BinaryStream;

// Bytes needed for an INDEX offset of value v: 1, 2, 3 or 4.
int offSizeFor(std::uint32_t v);

// The CFF INDEX: a counted list of byte strings. Read form: offsets kept 0-based (the
// file's offset minus 1) with the data; write form: 1-based offsets closed entry by entry.
class CffIndex {
public:
    std::vector<std::uint32_t> offsets; // count + 1 entries when not empty
    std::vector<std::uint8_t> data;
    std::streamoff dataStart = 0; // stream position of the data when read
    bool writeForm = false;

    CffIndex() = default;
    // Write form with room for `reserve` data bytes; the offsets hold the first offset 1.
    explicit CffIndex(std::size_t reserve);

    std::size_t count() const { return offsets.size() < 2 ? 0 : offsets.size() - 1; }
    std::size_t entrySize(std::size_t i) const;
    // The bytes of entry i (null with size 0 when out of range or without data).
    const std::uint8_t *entryData(std::size_t i) const;
    std::string entryString(std::size_t i) const;

    // Reads an INDEX at the stream's position (32-bit count for CFF2). Throws kReadError,
    // kCffBadOffSize.
    void read(const BinaryStream &s, bool isCff2, bool loadData);
    void readAt(std::streamoff at, const BinaryStream &s, bool isCff2, bool loadData);
    // Reads an INDEX from memory at `at`; answers the position after it.
    std::size_t readFrom(const std::uint8_t *bytes, std::size_t size, std::size_t at, bool isCff2);

    void appendString(const std::string &text);
    void appendBytes(const std::uint8_t *bytes, std::size_t size);
    void appendBytes(const std::vector<std::uint8_t> &bytes) { appendBytes(bytes.data(), bytes.size()); }
    void reset();
    // CFF 1 form (16-bit count); two zero bytes when empty. Throws kWriteError.
    void write(const BinaryStream &s) const;
    // Same bytes, appended to a buffer.
    void writeTo(std::vector<std::uint8_t> &out) const;
    std::size_t writtenSize() const;
};

} // namespace ot
