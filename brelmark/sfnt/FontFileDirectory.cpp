#include "brelmark/sfnt/FontFile.h"

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/SfntTableOrder.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"

#include <algorithm>
#include <istream>

namespace ot {

namespace {

constexpr std::uint32_t kVersionOtto = 0x4F54544F;
constexpr std::uint32_t kVersionTrue = 0x74727565;
constexpr std::uint32_t kVersionCube = 0x43554245;
constexpr std::uint32_t kVersionOne = 0x00010000;
constexpr std::uint32_t kHeadMagic = 0x5F0F3CF5;

bool directoryTableCountOk(std::uint16_t count) { return count >= 1 && count <= 256; }

void skipDirectorySearchFields(const BinaryStream &s)
{
    for (int i = 0; i < 3; ++i)
        s.readUInt16();
}

} // namespace

void FontFile::measureInput()
{
    const BinaryStream &s = *inputStream;
    s.seek(0, std::ios::end);
    inputSize = static_cast<std::uint64_t>(std::max<std::streamoff>(s.in->tellg(), 0));
}

bool FontFile::validate()
{
    if (tableServer)
        return true;
    if (!inputStream || !inputStream->in)
        throw Exception{kReadError};
    const BinaryStream &s = *inputStream;
    measureInput();
    s.seek(headerOffset);
    const std::uint32_t version = s.readUInt32();
    if (version != kVersionOtto && version != kVersionTrue && version != kVersionCube && version != kVersionOne)
        return false;
    const std::uint16_t count = s.readUInt16();
    if (!directoryTableCountOk(count))
        return false;
    skipDirectorySearchFields(s);
    std::uint64_t headOffset = 0;
    bool hasHead = false;
    for (std::uint16_t i = 0; i < count; ++i) {
        Tag tag = 0;
        s.readTag(tag);
        s.readUInt32(); // checksum
        const std::uint64_t offset = std::uint64_t{tableOffsetBase} + s.readUInt32();
        const std::uint32_t length = s.readUInt32();
        if (offset > inputSize || length > inputSize)
            return false;
        if (bm::tagEquals(tag, "head")) {
            headOffset = offset;
            hasHead = true;
        }
    }
    if (!hasHead)
        return false;
    s.seek(static_cast<std::streamoff>(headOffset));
    if (s.readUInt32() != kVersionOne)
        return false;
    s.readUInt32(); // fontRevision
    s.readUInt32(); // checkSumAdjustment
    return s.readUInt32() == kHeadMagic;
}

std::size_t FontFile::readServedTables()
{
    Tag cff = 0;
    bm::tagFromString(cff, "CFF ");
    outlineKind = tableServer->hasTable(cff) ? 1 : 0;
    for (const char *text : tableServerOrder) {
        Tag tag = 0;
        bm::tagFromString(tag, text);
        std::uint32_t length = 0;
        const std::uint8_t *bytes = tableServer->tableData(tag, length);
        if (!bytes || length == 0)
            continue;
        std::unique_ptr<Table> table = createTable(tag);
        table->length = length;
        table->rawData.assign(bytes, bytes + length);
        table->state = TableState::Raw;
        addTable(std::move(table));
    }
    return tables.size();
}

void FontFile::readDirectoryRecords(std::uint16_t count)
{
    const BinaryStream &s = *inputStream;
    for (std::uint16_t i = 0; i < count; ++i) {
        Tag tag = 0;
        s.readTag(tag);
        std::unique_ptr<Table> table = createTable(tag);
        table->checksum = s.readUInt32();
        const std::uint64_t offset = std::uint64_t{tableOffsetBase} + s.readUInt32();
        table->length = s.readUInt32();
        // Each of offset and length within the input; their sum is checked by the
        // table's own reader, which sees only its range.
        if (offset > inputSize || table->length > inputSize)
            throw Exception{kBadDirectory};
        table->offset = static_cast<std::uint32_t>(offset);
        table->state = TableState::Listed;
        addTable(std::move(table));
    }
}

std::size_t FontFile::readDirectory()
{
    if (tableServer)
        return readServedTables();
    if (!inputStream || !inputStream->in)
        throw Exception{kReadError};
    if (inputSize == 0)
        measureInput();
    const BinaryStream &s = *inputStream;
    s.seek(headerOffset);
    const std::uint32_t version = s.readUInt32();
    outlineKind = version == kVersionOtto ? 1 : 0;
    cubicOutlines = version == kVersionCube;
    const std::uint16_t count = s.readUInt16();
    if (!directoryTableCountOk(count))
        throw Exception{kBadDirectory};
    sourceOrder.reserve(count);
    skipDirectorySearchFields(s);
    readDirectoryRecords(count);

    std::stable_sort(tables.begin(), tables.end(),
                     [](const std::unique_ptr<Table> &a, const std::unique_ptr<Table> &b) { return a->offset < b->offset; });
    sourceOrder.clear();
    for (const std::unique_ptr<Table> &t : tables)
        sourceOrder.push_back(t->tag);

    Tag head = 0;
    bm::tagFromString(head, "head");
    if (!table(head, true))
        throw Exception{kHeadMissing};
    return tables.size();
}

} // namespace ot
