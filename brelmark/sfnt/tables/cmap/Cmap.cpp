#include "brelmark/sfnt/tables/cmap/Cmap.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/TableBytes.h"

#include <algorithm>
#include <ostream>

namespace ot {

namespace {

constexpr std::size_t kEncodingRecordBytes = 8;

std::streamoff cmapOutputPosition(const BinaryStream &s)
{
    const std::streamoff position = s.out->tellp();
    if (position < 0)
        throw Exception{kWriteError};
    return position;
}

bool cmapMatches(const CmapSubtable &subtable, std::int32_t platform, std::int32_t encoding, std::int32_t format,
                 std::int64_t language)
{
    return (platform < 0 || subtable.platformId == platform) && (encoding < 0 || subtable.encodingId == encoding) &&
           (format < 0 || subtable.format == format) && (language < 0 || subtable.language == language);
}

// The Windows subtable whose body a Unicode-platform entry shares.
const CmapSubtable *cmapBodySource(const std::vector<CmapSubtable> &subtables, const CmapSubtable &sharer)
{
    const std::uint16_t encoding = sharer.encodingId == 3 ? 1 : 10;
    for (const CmapSubtable &subtable : subtables)
        if (!subtable.sharesBody && subtable.platformId == 3 && subtable.encodingId == encoding &&
            subtable.format == sharer.format && subtable.writable())
            return &subtable;
    return nullptr;
}

} // namespace

tCmap::tCmap() { state = TableState::Created; }

tCmap::tCmap(const tCmap &other) : Table(other), version(other.version), subtables(other.subtables) {}

tCmap &tCmap::operator=(const tCmap &other)
{
    Table::operator=(other);
    version = other.version;
    subtables = other.subtables;
    symbol = false;
    remapSymbolCodes = false;
    return *this;
}

void tCmap::initNew()
{
    subtables.clear();
    state = TableState::Created;
}

CmapSubtable *tCmap::findSubtable(std::int32_t platform, std::int32_t encoding, std::int32_t format,
                                  std::int64_t language)
{
    for (CmapSubtable &subtable : subtables)
        if (cmapMatches(subtable, platform, encoding, format, language))
            return &subtable;
    return nullptr;
}

const CmapSubtable *tCmap::findSubtable(std::int32_t platform, std::int32_t encoding, std::int32_t format,
                                        std::int64_t language) const
{
    return const_cast<tCmap *>(this)->findSubtable(platform, encoding, format, language);
}

void tCmap::read(const BinaryStream *stream)
{
    const std::vector<std::uint8_t> bytes = tableBytes(inputOf(stream), offset, length);
    ByteCursor cursor(bytes.data(), bytes.size());
    version = cursor.u16();
    if (version != 0)
        throw Exception{kUnsupportedVersion};
    const std::uint16_t count = cursor.u16();
    std::vector<CmapSubtable> read;
    std::vector<std::uint32_t> starts;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint16_t platform = cursor.u16();
        const std::uint16_t encoding = cursor.u16();
        const std::uint32_t start = cursor.u32();
        if (start >= bytes.size())
            throw Exception{kReadError};
        read.emplace_back(platform, encoding, 0, 0);
        read.back().offset = offset + start;
        starts.push_back(start);
    }
    for (std::size_t i = 0; i < read.size(); ++i)
        read[i].parse(bytes.data() + starts[i], bytes.size() - starts[i]);
    subtables = std::move(read);
    state = TableState::Loaded;
}

void tCmap::write(const BinaryStream *stream)
{
    const BinaryStream &out = outputOf(stream);
    const std::streamoff tableStart = cmapOutputPosition(out);
    offset = static_cast<std::uint32_t>(tableStart);
    if (!findSubtable(0, 3, 4, -1) && findSubtable(3, 1, 4, -1)) {
        subtables.emplace_back(0, 3, 0, 4);
        subtables.back().sharesBody = true;
    }
    if (!findSubtable(0, 4, 12, -1) && findSubtable(3, 10, 12, -1)) {
        subtables.emplace_back(0, 4, 0, 12);
        subtables.back().sharesBody = true;
    }
    std::stable_sort(subtables.begin(), subtables.end());

    std::vector<CmapSubtable *> written;
    for (CmapSubtable &subtable : subtables)
        if (subtable.sharesBody ? cmapBodySource(subtables, subtable) != nullptr : subtable.writable())
            written.push_back(&subtable);
    out.writeUInt16(version);
    out.writeUInt16(static_cast<std::uint16_t>(written.size()));
    const std::streamoff records = cmapOutputPosition(out);
    for (std::size_t i = 0; i < written.size() * kEncodingRecordBytes; ++i)
        out.writeByte(0);
    for (CmapSubtable *subtable : written) {
        if (subtable->sharesBody)
            continue;
        const std::streamoff start = cmapOutputPosition(out);
        subtable->offset = static_cast<std::uint32_t>(start - tableStart);
        subtable->write(out);
        subtable->length = static_cast<std::uint32_t>(cmapOutputPosition(out) - start);
    }
    for (CmapSubtable *subtable : written)
        if (subtable->sharesBody) {
            const CmapSubtable *source = cmapBodySource(subtables, *subtable);
            subtable->offset = source->offset;
            subtable->length = source->length;
        }
    const std::streamoff end = cmapOutputPosition(out);
    out.seekOut(records);
    for (const CmapSubtable *subtable : written) {
        out.writeUInt16(subtable->platformId);
        out.writeUInt16(subtable->encodingId);
        out.writeUInt32(subtable->offset);
    }
    for (const CmapSubtable *subtable : written)
        if (!subtable->sharesBody)
            subtable->writeLength(out, static_cast<std::uint32_t>(tableStart));
    out.seekOut(end);
    state = TableState::Written;
}

} // namespace ot
