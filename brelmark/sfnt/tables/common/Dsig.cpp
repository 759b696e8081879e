#include "brelmark/sfnt/tables/common/Dsig.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"

#include <istream>
#include <ostream>
#include <limits>

namespace ot {

namespace {

constexpr std::uint32_t kDsigHeaderSize = 8;
constexpr std::uint32_t kDsigRecordSize = 12;
constexpr std::uint32_t kDsigBlockHeaderSize = 8;

} // namespace

void tDsig::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    s.seek(offset);
    if (s.readUInt32() != 1)
        throw Exception{kUnsupportedVersion};
    const std::uint16_t count = s.readUInt16();
    s.readUInt16(); // flags
    s.requireBytes(std::uint64_t{kDsigRecordSize} * count);
    std::vector<std::uint32_t> blockOffsets;
    std::vector<DsigSignature> found(count);
    for (DsigSignature &signature : found) {
        signature.format = s.readUInt32();
        s.readUInt32(); // length: the block states its own
        blockOffsets.push_back(s.readUInt32());
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        s.seek(static_cast<std::streamoff>(std::uint64_t{offset} + blockOffsets[i]));
        s.readUInt16();
        s.readUInt16();
        const std::uint32_t size = s.readUInt32();
        s.requireBytes(size);
        found[i].bytes.resize(size);
        if (size > 0 && !s.in->read(reinterpret_cast<char *>(found[i].bytes.data()), size))
            throw Exception{kReadError};
    }
    signatures = std::move(found);
    state = TableState::Loaded;
}

void tDsig::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    if (signatures.size() > 0xFFFF)
        throw Exception{kWriteError};
    const auto count = static_cast<std::uint32_t>(signatures.size());
    s.writeUInt32(1);
    s.writeUInt16(static_cast<std::uint16_t>(count));
    s.writeUInt16(0);
    std::uint64_t blockOffset = kDsigHeaderSize + kDsigRecordSize * count;
    for (const DsigSignature &signature : signatures) {
        const std::uint64_t blockLength = signature.bytes.size() + kDsigBlockHeaderSize;
        if (blockOffset + blockLength > std::numeric_limits<std::uint32_t>::max())
            throw Exception{kWriteError};
        s.writeUInt32(1);
        s.writeUInt32(static_cast<std::uint32_t>(blockLength));
        s.writeUInt32(static_cast<std::uint32_t>(blockOffset));
        blockOffset += blockLength;
    }
    for (const DsigSignature &signature : signatures) {
        s.writeUInt16(0);
        s.writeUInt16(0);
        s.writeUInt32(static_cast<std::uint32_t>(signature.bytes.size()));
        s.out->write(reinterpret_cast<const char *>(signature.bytes.data()),
                     static_cast<std::streamsize>(signature.bytes.size()));
        if (!s.out->good())
            throw Exception{kWriteError};
    }
    state = TableState::Written;
}

} // namespace ot
