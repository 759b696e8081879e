#include "brelmark/sfnt/tables/cff/CffIndex.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"

#include <istream>
#include <ostream>

namespace ot {

namespace {

constexpr std::size_t kCffIndexGrowth = 4096;

std::uint32_t readCffOffset(const BinaryStream &s, int offSize)
{
    std::uint32_t v = 0;
    for (int i = 0; i < offSize; ++i)
        v = v << 8 | s.readUInt8();
    return v;
}

void appendCffIndexNumber(std::vector<std::uint8_t> &out, std::uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

} // namespace

int offSizeFor(std::uint32_t v)
{
    if (v < 0x100)
        return 1;
    if (v < 0x10000)
        return 2;
    if (v < 0x1000000)
        return 3;
    return 4;
}

CffIndex::CffIndex(std::size_t reserve) : offsets{1}, writeForm(true)
{
    data.reserve(reserve);
}

std::size_t CffIndex::entrySize(std::size_t i) const
{
    if (i >= count())
        return 0;
    return offsets[i + 1] >= offsets[i] ? offsets[i + 1] - offsets[i] : 0;
}

const std::uint8_t *CffIndex::entryData(std::size_t i) const
{
    const std::size_t start = i < count() ? offsets[i] - (writeForm ? 1 : 0) : 0;
    if (entrySize(i) == 0 || start + entrySize(i) > data.size())
        return nullptr;
    return data.data() + start;
}

std::string CffIndex::entryString(std::size_t i) const
{
    const std::uint8_t *bytes = entryData(i);
    return bytes ? std::string(reinterpret_cast<const char *>(bytes), entrySize(i)) : std::string();
}

void CffIndex::read(const BinaryStream &s, bool isCff2, bool loadData)
{
    offsets.clear();
    data.clear();
    writeForm = false;
    const std::uint32_t n = isCff2 ? s.readUInt32() : s.readUInt16();
    if (n == 0) {
        dataStart = s.in->tellg();
        return;
    }
    const int offSize = s.readUInt8();
    if (offSize < 1 || offSize > 4)
        throw Exception{kCffBadOffSize};
    s.requireBytes(std::uint64_t{n + 1} * static_cast<std::uint64_t>(offSize));
    offsets.resize(std::size_t{n} + 1);
    for (std::uint32_t &o : offsets)
        o = readCffOffset(s, offSize) - 1;
    dataStart = s.in->tellg();
    if (!loadData)
        return;
    s.requireBytes(offsets.back());
    data.resize(offsets.back());
    s.in->read(reinterpret_cast<char *>(data.data()), static_cast<std::streamsize>(data.size()));
    if (s.in->gcount() != static_cast<std::streamsize>(data.size()))
        throw Exception{kReadError};
}

void CffIndex::readAt(std::streamoff at, const BinaryStream &s, bool isCff2, bool loadData)
{
    s.seek(at);
    read(s, isCff2, loadData);
}

std::size_t CffIndex::readFrom(const std::uint8_t *bytes, std::size_t size, std::size_t at, bool isCff2)
{
    offsets.clear();
    data.clear();
    writeForm = false;
    ByteCursor c(bytes, size);
    c.seek(at);
    const std::uint32_t n = isCff2 ? c.u32() : c.u16();
    if (n == 0)
        return c.position();
    const int offSize = c.u8();
    if (offSize < 1 || offSize > 4)
        throw Exception{kCffBadOffSize};
    if (std::uint64_t{n + 1} * static_cast<std::uint64_t>(offSize) > c.left())
        throw Exception{kReadError};
    offsets.resize(std::size_t{n} + 1);
    for (std::uint32_t &o : offsets) {
        std::uint32_t v = 0;
        for (int i = 0; i < offSize; ++i)
            v = v << 8 | c.u8();
        o = v - 1;
    }
    // Offsets must start at 1 and never go back, or entries would overlap the bounds.
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i)
        if (offsets[i] > offsets[i + 1])
            throw Exception{kReadError};
    dataStart = static_cast<std::streamoff>(c.position());
    if (offsets.back() > c.left())
        throw Exception{kReadError};
    data.assign(bytes + c.position(), bytes + c.position() + offsets.back());
    return c.position() + offsets.back();
}

void CffIndex::appendBytes(const std::uint8_t *bytes, std::size_t size)
{
    if (offsets.empty())
        offsets.push_back(1);
    if (data.capacity() < data.size() + size)
        data.reserve((data.size() + size + kCffIndexGrowth) / kCffIndexGrowth * kCffIndexGrowth);
    if (offsets.capacity() == offsets.size())
        offsets.reserve(offsets.size() + 32);
    data.insert(data.end(), bytes, bytes + size);
    offsets.push_back(static_cast<std::uint32_t>(data.size() + 1));
    writeForm = true;
}

void CffIndex::appendString(const std::string &text)
{
    appendBytes(reinterpret_cast<const std::uint8_t *>(text.data()), text.size());
}

void CffIndex::reset()
{
    offsets.assign(1, 1);
    data.clear();
    writeForm = true;
}

void CffIndex::writeTo(std::vector<std::uint8_t> &out) const
{
    const std::size_t n = count();
    // The count is 16 bits: more entries would wrap and write a corrupt table.
    if (n > 0xFFFF)
        throw Exception{kWriteError};
    appendCffIndexNumber(out, static_cast<std::uint32_t>(n), 2);
    if (n == 0)
        return;
    const std::uint32_t base = writeForm ? 0 : 1;
    const int offSize = offSizeFor(offsets.back() + base);
    out.push_back(static_cast<std::uint8_t>(offSize));
    for (std::uint32_t o : offsets)
        appendCffIndexNumber(out, o + base, offSize);
    out.insert(out.end(), data.begin(), data.end());
}

void CffIndex::write(const BinaryStream &s) const
{
    if (!s.out || !s.out->good())
        throw Exception{kWriteError};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(writtenSize());
    writeTo(bytes);
    s.out->write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!s.out->good())
        throw Exception{kWriteError};
}

std::size_t CffIndex::writtenSize() const
{
    const std::size_t n = count();
    if (n == 0)
        return 2;
    const std::uint32_t base = writeForm ? 0 : 1;
    return 3 + (n + 1) * static_cast<std::size_t>(offSizeFor(offsets.back() + base)) + data.size();
}

} // namespace ot
