#include "brelmark/sfnt/tables/bitmaps/Eblc.h"

#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/common/BigEndianBytes.h"
#include "brelmark/sfnt/tables/bitmaps/Ebdt.h"
#include "brelmark/sfnt/tables/common/TableBytes.h"

#include <algorithm>

namespace ot {

namespace {

constexpr std::size_t kBitmapSizeRecordLength = 48;
constexpr std::int32_t kEblcPngImageFormat = 17;

void eblcReadSubTables(ByteCursor &cursor, BitmapSize &size)
{
    cursor.seek(size.indexSubTableArrayOffset);
    if (std::uint64_t{size.numberOfIndexSubTables} * 8 > cursor.left())
        throw Exception{kReadError};
    size.subTables.resize(size.numberOfIndexSubTables);
    for (IndexSubTable &sub : size.subTables) {
        sub.firstGlyph = cursor.u16();
        sub.lastGlyph = cursor.u16();
        sub.additionalOffset = cursor.u32();
        const std::size_t back = cursor.position();
        const std::uint64_t at = std::uint64_t{size.indexSubTableArrayOffset} + sub.additionalOffset;
        if (at > cursor.size())
            throw Exception{kReadError};
        cursor.seek(static_cast<std::size_t>(at));
        sub.readBody(cursor);
        cursor.seek(back);
    }
}

bool eblcStrikeOrder(const BitmapStrike &a, const BitmapStrike &b)
{
    return a.ppem != b.ppem ? a.ppem < b.ppem : a.bitDepth < b.bitDepth;
}

} // namespace

tEblc::tEblc() { state = TableState::Created; }

void tEblc::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (!owner)
        throw Exception{kNoContainer};
    const std::vector<std::uint8_t> bytes = tableBytes(s, offset, length);
    ByteCursor cursor(bytes.data(), bytes.size());
    cursor.u32(); // version
    const std::uint32_t count = cursor.u32();
    if (std::uint64_t{count} * kBitmapSizeRecordLength > cursor.left())
        throw Exception{kReadError};
    sizes.assign(count, BitmapSize());
    for (BitmapSize &size : sizes)
        size.readRecord(cursor);
    for (BitmapSize &size : sizes)
        eblcReadSubTables(cursor, size);
    state = TableState::Loaded;
}

void tEblc::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    BigEndianBytes out;
    out.u32(bm::tagEquals(tag, "EBLC") ? 0x00020000 : 0x00030000);
    out.u32(static_cast<std::uint32_t>(sizes.size()));
    for (const BitmapSize &size : sizes)
        size.writeRecord(out);
    for (const BitmapSize &size : sizes) {
        for (const IndexSubTable &sub : size.subTables) {
            out.u16(sub.firstGlyph);
            out.u16(sub.lastGlyph);
            out.u32(sub.additionalOffset);
        }
        for (const IndexSubTable &sub : size.subTables)
            sub.write(out);
    }
    out.writeTo(s);
    state = TableState::Written;
}

void tEblc::prepare()
{
    auto *data = dynamic_cast<tEbdt *>(owner ? owner->table(bitmapPartnerTag(tag), false) : nullptr);
    if (!data)
        return;
    sizes.clear();
    std::stable_sort(data->strikes.begin(), data->strikes.end(), eblcStrikeOrder);
    std::uint32_t arrayOffset = 8;
    std::uint32_t dataOffset = 4; // past the data table's version
    const BitmapStrike *previous = nullptr;
    for (BitmapStrike &strike : data->strikes) {
        const bool repeated = previous && previous->ppem == strike.ppem;
        previous = &strike;
        if (repeated || strike.ppem == 0)
            continue;
        strike.imageFormat = kEblcPngImageFormat;
        std::stable_sort(strike.glyphs.begin(), strike.glyphs.end(),
                         [](const BitmapGlyph &a, const BitmapGlyph &b) { return a.glyphId < b.glyphId; });
        for (BitmapGlyph &glyph : strike.glyphs)
            glyph.encodePng(kEblcPngImageFormat);
        sizes.emplace_back();
        sizes.back().build(strike, dataOffset);
        arrayOffset += kBitmapSizeRecordLength;
        if (!sizes.back().subTables.empty())
            dataOffset = sizes.back().imageDataEnd();
    }
    for (BitmapSize &size : sizes) {
        size.indexSubTableArrayOffset = arrayOffset;
        size.indexTablesSize = 0;
        for (const IndexSubTable &sub : size.subTables)
            size.indexTablesSize += 8 + sub.size();
        arrayOffset += size.indexTablesSize;
    }
    state = TableState::Prepared;
}

} // namespace ot
