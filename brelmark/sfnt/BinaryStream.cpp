#include "brelmark/sfnt/BinaryStream.h"

#include "brelmark/sfnt/Exception.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

namespace ot {

BinaryStream::BinaryStream(std::iostream *both) : in(both), out(both) {}

std::istream &BinaryStream::goodInput() const
{
    if (!in || !in->good())
        throw Exception{kReadError};
    return *in;
}

std::ostream &BinaryStream::goodOutput() const
{
    if (!out || !out->good())
        throw Exception{kWriteError};
    return *out;
}

void BinaryStream::readExactly(unsigned char *bytes, std::size_t count) const
{
    std::istream &input = goodInput();
    input.read(reinterpret_cast<char *>(bytes), static_cast<std::streamsize>(count));
    if (input.gcount() != static_cast<std::streamsize>(count))
        throw Exception{kReadError};
}

void BinaryStream::writeAll(const unsigned char *bytes, std::size_t count) const
{
    std::ostream &output = goodOutput();
    output.write(reinterpret_cast<const char *>(bytes), static_cast<std::streamsize>(count));
    if (!output.good())
        throw Exception{kWriteError};
}

int BinaryStream::readByte() const
{
    if (!in)
        throw Exception{kReadError};
    return in->get();
}

std::uint8_t BinaryStream::readUInt8() const
{
    unsigned char byte = 0;
    readExactly(&byte, 1);
    return byte;
}

std::uint16_t BinaryStream::readUInt16() const
{
    unsigned char b[2];
    readExactly(b, 2);
    return static_cast<std::uint16_t>(b[0] << 8 | b[1]);
}

std::int16_t BinaryStream::readInt16() const { return static_cast<std::int16_t>(readUInt16()); }

std::uint32_t BinaryStream::readUInt32() const
{
    unsigned char b[4];
    readExactly(b, 4);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

void BinaryStream::readTag(Tag &tag) const
{
    unsigned char b[4];
    readExactly(b, 4);
    std::memcpy(&tag, b, sizeof tag);
}

void BinaryStream::readTagAt(Tag &tag, std::streamoff &position) const
{
    seek(position);
    readTag(tag);
    position += 4;
}

void BinaryStream::readToBuffer(std::vector<std::uint8_t> &buffer, std::size_t count) const
{
    if (count == 0 || buffer.size() < count)
        return;
    readExactly(buffer.data(), count);
}

void BinaryStream::writeByte(std::uint8_t byte) const { writeAll(&byte, 1); }

void BinaryStream::writeUInt16(std::uint16_t value) const
{
    const unsigned char b[2] = {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    writeAll(b, 2);
}

void BinaryStream::writeInt16(std::int16_t value) const { writeUInt16(static_cast<std::uint16_t>(value)); }

void BinaryStream::writeUInt32(std::uint32_t value) const
{
    const unsigned char b[4] = {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                                static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    writeAll(b, 4);
}

void BinaryStream::writeTag(Tag tag) const
{
    unsigned char b[4];
    std::memcpy(b, &tag, sizeof tag);
    writeAll(b, 4);
}

void BinaryStream::padTo4() const
{
    const std::streamoff position = std::max<std::streamoff>(goodOutput().tellp(), 0);
    const unsigned char zeros[3] = {0, 0, 0};
    if (position % 4 != 0)
        writeAll(zeros, static_cast<std::size_t>(4 - position % 4));
}

std::istream &BinaryStream::seek(std::streamoff offset, std::ios::seekdir direction) const
{
    // Running into the end raises the fail flag with the end flag; both go, a lost
    // stream (bad flag) stays lost.
    if (in && in->eof())
        in->clear(in->rdstate() & std::ios::badbit);
    std::istream &input = goodInput();
    input.seekg(offset, direction);
    if (!input.good())
        throw Exception{kReadError};
    return input;
}

void BinaryStream::seekOut(std::streamoff position) const
{
    if (out && out->eof())
        out->clear(out->rdstate() & std::ios::badbit);
    std::ostream &output = goodOutput();
    output.seekp(position);
    if (!output.good())
        throw Exception{kWriteError};
}

std::uint64_t BinaryStream::bytesLeft() const
{
    std::streambuf *buffer = goodInput().rdbuf();
    const std::streamoff here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    const std::streamoff end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    if (here < 0 || end < 0 || buffer->pubseekpos(here, std::ios::in) == std::streampos(-1))
        throw Exception{kReadError};
    return end > here ? static_cast<std::uint64_t>(end - here) : 0;
}

void BinaryStream::requireBytes(std::uint64_t count) const
{
    if (bytesLeft() < count)
        throw Exception{kReadError};
}

} // namespace ot
