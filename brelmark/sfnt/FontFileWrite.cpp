#include "brelmark/sfnt/FontFile.h"

#include "brelmark/opentype/LayoutAssertException.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/SfntTableOrder.h"
#include "brelmark/sfnt/tables/metrics/Head.h"

#include <algorithm>
#include <iostream>
#include <limits>

namespace ot {

namespace {

constexpr std::uint32_t kWriteVersionOtto = 0x4F54544F;
constexpr std::uint32_t kWriteVersionCube = 0x43554245;
constexpr std::uint32_t kWriteVersionOne = 0x00010000;
constexpr std::uint32_t kChecksumMagic = 0xB1B0AFBA;

// A read-write pair shares one state: an end the read-back side ran into is no failure
// of the writing side.
void seekSfntOutput(const BinaryStream &s, std::uint64_t position)
{
    if (!s.out)
        throw Exception{kWriteError};
    if (s.out->eof())
        s.out->clear(s.out->rdstate() & std::ios::badbit);
    if (!s.out->good() || !s.out->seekp(static_cast<std::streamoff>(position)))
        throw Exception{kWriteError};
}

std::uint64_t sfntOutputPosition(const BinaryStream &s)
{
    const std::streamoff position = s.out->tellp();
    if (position < 0)
        throw Exception{kWriteError};
    return static_cast<std::uint64_t>(position);
}

void writeSfntOffsetTable(const BinaryStream &s, std::uint32_t version, std::uint16_t count)
{
    std::uint16_t entrySelector = 0;
    while ((2u << entrySelector) <= count)
        ++entrySelector;
    const auto searchRange = static_cast<std::uint16_t>(16u << entrySelector);
    s.writeUInt32(version);
    s.writeUInt16(count);
    s.writeUInt16(searchRange);
    s.writeUInt16(entrySelector);
    s.writeUInt16(static_cast<std::uint16_t>(16u * count - searchRange));
}

bool hasSfntTable(const std::vector<std::unique_ptr<Table>> &tables, const char *tag)
{
    return std::any_of(tables.begin(), tables.end(),
                       [&](const std::unique_ptr<Table> &t) { return bm::tagEquals(t->tag, tag); });
}

std::vector<std::uint8_t> readSfntRange(const BinaryStream &s, std::uint64_t from, std::uint64_t count)
{
    s.seek(static_cast<std::streamoff>(from));
    s.requireBytes(count);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    if (count > 0 && !s.in->read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(count)))
        throw Exception{kReadError};
    return bytes;
}

void reportTableWriteFailure(std::int32_t &failure, std::int32_t code)
{
    if (failure == 0)
        failure = code;
}

} // namespace

std::uint32_t FontFile::rangeChecksum(std::uint64_t from, std::uint64_t to, const BinaryStream &s)
{
    if (from >= to)
        return 0;
    const std::vector<std::uint8_t> bytes = readSfntRange(s, from, to - from);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < bytes.size() ? bytes[i + k] : 0);
        sum += word;
    }
    return sum;
}

std::uint32_t FontFile::checkSumAdjustment(std::uint32_t sum, std::uint64_t end, const BinaryStream &s)
{
    return kChecksumMagic - (sum + rangeChecksum(0, end, s));
}

std::uint32_t FontFile::writeTableAt(const BinaryStream &stream, Table &table)
{
    table.load();
    seekSfntOutput(stream, sfntOutputPosition(stream));
    const std::uint64_t start = sfntOutputPosition(stream);
    table.write(&stream);
    return static_cast<std::uint32_t>(sfntOutputPosition(stream) - start);
}

std::uint64_t FontFile::writeTable(Table &table, std::uint64_t position)
{
    const BinaryStream &s = *outputStream;
    if (table.state == TableState::Listed || table.state == TableState::Written) {
        // Copied as it stands; read whole first, since input and output may be one stream.
        if (!inputStream || !inputStream->in)
            throw Exception{kReadError};
        const std::vector<std::uint8_t> bytes = readSfntRange(*inputStream, table.offset, table.length);
        seekSfntOutput(s, position);
        s.out->write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!s.out->good())
            throw Exception{kWriteError};
    } else {
        seekSfntOutput(s, position);
        table.offset = static_cast<std::uint32_t>(position);
        if (!table.load())
            throw Exception{kTableNotLoaded};
        seekSfntOutput(s, position); // load may have read from the same stream
        table.write(&s);
        const std::uint64_t end = sfntOutputPosition(s);
        if (end - position > std::numeric_limits<std::uint32_t>::max())
            throw Exception{kWriteError};
        table.length = static_cast<std::uint32_t>(end - position);
    }
    table.offset = static_cast<std::uint32_t>(position);
    s.padTo4();
    const std::uint64_t end = sfntOutputPosition(s);
    table.checksum = rangeChecksum(position, end, s);
    return end;
}

void FontFile::write(bool sortByRecommendedOrder, bool noSignature)
{
    if (!outputStream || !outputStream->out)
        throw Exception{kWriteError};
    const BinaryStream &s = *outputStream;

    std::vector<Table *> order;
    for (const std::unique_ptr<Table> &t : tables)
        if (!(noSignature && bm::tagEquals(t->tag, "DSIG")))
            order.push_back(t.get());
    if (sortByRecommendedOrder) {
        std::stable_sort(order.begin(), order.end(), [](const Table *a, const Table *b) {
            return tableOrderIndex(recommendedTableOrder, a->tag) < tableOrderIndex(recommendedTableOrder, b->tag);
        });
    } else if (!sourceOrder.empty()) {
        // Tags the file did not have come first.
        const auto rank = [&](const Table *t) {
            const auto found = std::find(sourceOrder.begin(), sourceOrder.end(), t->tag);
            return found == sourceOrder.end() ? -1 : found - sourceOrder.begin();
        };
        std::stable_sort(order.begin(), order.end(), [&](const Table *a, const Table *b) { return rank(a) < rank(b); });
    }
    if (order.size() > 0xFFFF)
        throw Exception{kWriteError};

    std::uint32_t version = kWriteVersionOne;
    if (hasSfntTable(tables, "CFF ") || hasSfntTable(tables, "CFF2"))
        version = kWriteVersionOtto;
    if (cubicOutlines || (options && options->writerOptions.cubicGlyf))
        version = kWriteVersionCube;

    seekSfntOutput(s, 0);
    writeSfntOffsetTable(s, version, static_cast<std::uint16_t>(order.size()));
    for (std::size_t i = 0; i < 4 * order.size(); ++i)
        s.writeUInt32(0);
    s.padTo4();
    const std::uint64_t dataStart = sfntOutputPosition(s);

    std::int32_t failure = 0;
    std::vector<Table *> written;
    const auto attempt = [&](Table &t, std::uint64_t &position) {
        try {
            position = writeTable(t, position);
            return true;
        } catch (const Exception &e) {
            e.report();
            reportTableWriteFailure(failure, e.code);
        } catch (const otl::LayoutAssertException &e) {
            std::cerr << "Layout exception: " << e.message << " --- " << e.code << '\n';
            reportTableWriteFailure(failure, kWriteError);
        } catch (const std::exception &) {
            std::cerr << "OT error: something is wrong.\n";
            reportTableWriteFailure(failure, kWriteError);
        }
        return false;
    };

    std::uint64_t position = dataStart;
    for (Table *t : order) {
        if (s.out->bad()) {
            reportTableWriteFailure(failure, kWriteError);
            break;
        }
        // A failed table leaves the position where it started: the next one overwrites it.
        if (attempt(*t, position))
            written.push_back(t);
    }

    // head again, serialised, with a zero adjustment in its checksum.
    Tag headTag = 0;
    bm::tagFromString(headTag, "head");
    auto *head = dynamic_cast<tHead *>(table(headTag, false));
    const bool headWritten = head && std::find(written.begin(), written.end(), head) != written.end();
    if (headWritten) {
        head->checkSumAdjustment = 0;
        head->state = TableState::Prepared;
        checkSumAdjustmentPosition = 0;
        std::uint64_t headPosition = head->offset;
        if (!attempt(*head, headPosition))
            written.erase(std::find(written.begin(), written.end(), head));
    }

    std::stable_sort(tables.begin(), tables.end(),
                     [](const std::unique_ptr<Table> &a, const std::unique_ptr<Table> &b) { return tagLess(a->tag, b->tag); });
    std::vector<Table *> records;
    for (const std::unique_ptr<Table> &t : tables)
        if (std::find(written.begin(), written.end(), t.get()) != written.end())
            records.push_back(t.get());

    seekSfntOutput(s, 0);
    writeSfntOffsetTable(s, version, static_cast<std::uint16_t>(records.size()));
    std::uint32_t sum = 0;
    for (const Table *t : records) {
        s.writeTag(t->tag);
        s.writeUInt32(t->checksum);
        s.writeUInt32(t->offset);
        s.writeUInt32(t->length);
        sum += t->checksum;
    }
    if (checkSumAdjustmentPosition != 0 && std::find(records.begin(), records.end(), head) != records.end()) {
        const std::uint32_t adjustment = checkSumAdjustment(sum, dataStart, s);
        seekSfntOutput(s, checkSumAdjustmentPosition);
        s.writeUInt32(adjustment);
        head->checkSumAdjustment = adjustment;
    }
    s.out->flush();
    if (failure != 0)
        throw Exception{failure};
}

} // namespace ot
