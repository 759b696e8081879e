#pragma once

#include "brelmark/sfnt/Tags.h"

#include <cstddef>
#include <cstdint>
#include <ios>
#include <iosfwd>
#include <vector>

namespace ot {

// The big-endian byte streams of the sfnt readers and writers: a reader gets `in`, a
// writer `out`, a container that reads and rewrites a font both. A plain record, copied
// freely; it owns neither stream. Failures throw ot::Exception (kReadError, kWriteError).
struct BinaryStream {
    std::istream *in = nullptr;
    std::ostream *out = nullptr;

    BinaryStream() = default;
    explicit BinaryStream(std::istream *input) : in(input) {}
    explicit BinaryStream(std::ostream *output) : out(output) {}
    explicit BinaryStream(std::iostream *both);
    BinaryStream(std::istream *input, std::ostream *output) : in(input), out(output) {}

    // The next byte, or EOF at the end; needs `in` but not its good state.
    int readByte() const;
    // The checked reads need `in` good, and throw kReadError when the data ends inside
    // the value (the stream is then at end of file).
    std::uint8_t readUInt8() const;
    std::uint16_t readUInt16() const;
    std::int16_t readInt16() const;
    std::uint32_t readUInt32() const;
    void readTag(Tag &tag) const;
    // Seeks to the absolute position, reads a tag there and advances the position by 4.
    void readTagAt(Tag &tag, std::streamoff &position) const;
    // Reads count bytes into the start of buffer; nothing for a count of 0 or a buffer
    // shorter than count (the input does not move then).
    void readToBuffer(std::vector<std::uint8_t> &buffer, std::size_t count) const;

    // Writes need `out` good, and throw kWriteError when it is not good afterwards.
    void writeByte(std::uint8_t byte) const;
    void writeUInt16(std::uint16_t value) const;
    void writeInt16(std::int16_t value) const;
    void writeUInt32(std::uint32_t value) const;
    void writeTag(Tag tag) const;
    void writeBytes(const std::uint8_t *bytes, std::size_t count) const { writeAll(bytes, count); }
    // Zero bytes up to the next multiple of 4 of the output position (-1 counts as 0).
    void padTo4() const;

    // Clears the end-of-file state a reader ran into (never an error of `out`), then
    // positions `in`; throws kReadError without `in`, on any other error, or when the
    // position lies outside the data.
    std::istream &seek(std::streamoff offset, std::ios::seekdir direction = std::ios::beg) const;

    // Positions `out` for patching what was written; an end-of-file state a read-back
    // ran into goes first. Throws kWriteError without `out`, on a bad one, or when the
    // position cannot be reached.
    void seekOut(std::streamoff position) const;

    // Bytes from the input position to the end of the input.
    std::uint64_t bytesLeft() const;
    // Throws kReadError unless at least count bytes are left: a count read from an
    // untrusted file is bounded before anything is sized by it.
    void requireBytes(std::uint64_t count) const;

private:
    std::istream &goodInput() const;
    std::ostream &goodOutput() const;
    void readExactly(unsigned char *bytes, std::size_t count) const;
    void writeAll(const unsigned char *bytes, std::size_t count) const;
};

} // namespace ot
