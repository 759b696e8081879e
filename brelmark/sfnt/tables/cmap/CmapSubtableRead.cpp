#include "brelmark/sfnt/tables/cmap/CmapSubtable.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteCursor.h"

#include <algorithm>
#include <istream>

namespace ot {

namespace {

constexpr std::size_t kCmapBmpCodes = 0x10000;
constexpr std::uint32_t kFormat0Length = 262;
constexpr std::size_t kFormat8Is32Bytes = 8192;
constexpr std::size_t kCmapGroupBytes = 12;

// The cursor limited to the subtable's declared length (never past the table), at the
// same position. A length shorter than what was read already throws kReadError.
ByteCursor cmapBody(const std::uint8_t *bytes, std::size_t size, std::uint32_t length, std::size_t position)
{
    ByteCursor body(bytes, std::min<std::size_t>(size, length));
    body.seek(position);
    return body;
}

std::int32_t cmapDeltaGlyph(std::uint32_t value, std::int16_t delta)
{
    return static_cast<std::int32_t>((value + static_cast<std::uint32_t>(delta)) & 0xFFFF);
}

// A glyph id kept in an array at `at`: 0 stays 0 (also when the array ends early), any
// other value is shifted by the delta.
std::int32_t cmapArrayGlyph(const ByteCursor &body, std::size_t at, std::int16_t delta)
{
    if (!body.holds(at, 2))
        return 0;
    const std::uint16_t value = body.u16At(at);
    return value ? cmapDeltaGlyph(value, delta) : 0;
}

} // namespace

void CmapSubtable::read(const BinaryStream &stream, std::uint32_t absoluteOffset, std::uint64_t end)
{
    std::istream &in = stream.seek(absoluteOffset);
    std::uint64_t available = stream.bytesLeft();
    if (end >= absoluteOffset)
        available = std::min<std::uint64_t>(available, end - absoluteOffset);
    else
        available = 0;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(available));
    if (!bytes.empty() && !in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw Exception{kReadError};
    parse(bytes.data(), bytes.size());
    offset = absoluteOffset;
}

void CmapSubtable::parse(const std::uint8_t *bytes, std::size_t size)
{
    ByteCursor head(bytes, size);
    format = head.u16();
    switch (format) {
    case 0: {
        length = head.u16();
        if (length != kFormat0Length)
            return;
        language = head.u16();
        glyphs.assign(256, 0);
        for (std::int32_t &glyph : glyphs)
            glyph = head.u8();
        return;
    }
    case 2: {
        length = head.u16();
        language = head.u16();
        ByteCursor body = cmapBody(bytes, size, length, head.position());
        std::uint16_t keys[256];
        for (std::uint16_t &key : keys)
            key = body.u16();
        const std::size_t subHeaders = body.position();
        glyphs.assign(kCmapBmpCodes, 0);
        const auto mapSubHeader = [&](std::size_t index, std::uint32_t high) {
            const std::size_t at = subHeaders + 8 * index;
            const std::uint32_t firstCode = body.u16At(at);
            const std::uint32_t entryCount = body.u16At(at + 2);
            const auto delta = static_cast<std::int16_t>(body.u16At(at + 4));
            const std::size_t values = at + 6 + body.u16At(at + 6);
            for (std::uint32_t j = 0; j < entryCount && body.holds(values + 2 * j, 2); ++j) {
                const std::uint32_t code = high * 256 + firstCode + j;
                if (code >= kCmapBmpCodes)
                    break;
                glyphs[code] = cmapArrayGlyph(body, values + 2 * j, delta);
            }
        };
        mapSubHeader(0, 0);
        for (std::uint32_t high = 1; high < 256; ++high)
            if (keys[high] != 0)
                mapSubHeader(keys[high] / 8, high);
        return;
    }
    case 4: {
        length = head.u16();
        language = head.u16();
        const std::size_t segCount = head.u16() / 2;
        head.skip(6);
        ByteCursor body = cmapBody(bytes, size, length, head.position());
        const std::size_t ends = body.position();
        const std::size_t starts = ends + 2 * segCount + 2;
        const std::size_t deltas = starts + 2 * segCount;
        const std::size_t rangeOffsets = deltas + 2 * segCount;
        if (!body.holds(ends, rangeOffsets + 2 * segCount - ends))
            throw Exception{kReadError};
        glyphs.assign(kCmapBmpCodes, 0);
        for (std::size_t i = 0; i < segCount; ++i) {
            const std::uint32_t endCode = body.u16At(ends + 2 * i);
            const std::uint32_t startCode = body.u16At(starts + 2 * i);
            const auto delta = static_cast<std::int16_t>(body.u16At(deltas + 2 * i));
            const std::size_t field = rangeOffsets + 2 * i;
            std::uint16_t rangeOffset = body.u16At(field);
            if (rangeOffset == 0xFFFF)
                rangeOffset = 0;
            for (std::uint32_t code = startCode; code <= endCode; ++code)
                glyphs[code] = rangeOffset == 0 ? cmapDeltaGlyph(code, delta)
                                                : cmapArrayGlyph(body, field + rangeOffset + 2 * (code - startCode), delta);
        }
        return;
    }
    case 6: {
        length = head.u16();
        language = head.u16();
        const std::uint32_t firstCode = head.u16();
        ByteCursor body = cmapBody(bytes, size, length, head.position() + 2);
        const std::size_t entryCount = std::min<std::size_t>(head.u16(), body.left() / 2);
        glyphs.assign(kCmapBmpCodes, 0);
        for (std::size_t j = 0; j < entryCount; ++j) {
            const std::int32_t glyph = body.u16();
            if (firstCode + j < kCmapBmpCodes)
                glyphs[firstCode + j] = glyph;
        }
        return;
    }
    case 8:
    case 12:
    case 13: {
        head.skip(2);
        length = head.u32();
        language = head.u32();
        ByteCursor body = cmapBody(bytes, size, length, head.position());
        if (format == 8)
            body.skip(kFormat8Is32Bytes);
        const std::size_t groupCount = std::min<std::size_t>(body.u32(), body.left() / kCmapGroupBytes);
        for (std::size_t i = 0; i < groupCount; ++i) {
            const std::uint32_t startCode = body.u32();
            const std::uint32_t endCode = body.u32();
            const std::uint32_t glyph = body.u32();
            if (startCode <= endCode && endCode <= kLastCodePoint)
                ranges.push_back({static_cast<std::int32_t>(startCode), static_cast<std::int32_t>(endCode),
                                  static_cast<std::int32_t>(glyph), format != 13, {}});
        }
        return;
    }
    case 10: {
        head.skip(2);
        length = head.u32();
        language = head.u32();
        const std::uint32_t startCode = head.u32();
        ByteCursor body = cmapBody(bytes, size, length, head.position() + 4);
        const std::size_t count = std::min<std::size_t>(head.u32(), body.left() / 2);
        for (std::size_t j = 0; j < count; ++j) {
            const std::int32_t glyph = body.u16();
            if (startCode + std::uint64_t{j} <= kLastCodePoint)
                setMapping(static_cast<std::uint32_t>(startCode + j), glyph);
        }
        return;
    }
    case 14:
        return;
    default:
        throw Exception{kUnknownCmapFormat};
    }
}

} // namespace ot
