#include "brelmark/sfnt/tables/bitmaps/EmbeddedBitmap.h"

#include "brelmark/font/StyleMetrics.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/tables/common/BigEndianBytes.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"

#include <algorithm>
#include <cmath>

namespace ot {

namespace {

std::int8_t bitmapClampedByte(double value)
{
    return static_cast<std::int8_t>(std::clamp(bm::roundHalfAway(value), -128, 127));
}

bool bitmapFormatHasBigMetrics(std::int32_t imageFormat)
{
    return imageFormat == 6 || imageFormat == 7 || imageFormat == 18;
}

bool bitmapFormatWritten(std::int32_t imageFormat)
{
    for (std::int32_t known : {1, 2, 5, 6, 7, 17, 18, 19})
        if (imageFormat == known)
            return true;
    return false;
}

std::int8_t bitmapTruncatedByte(double value)
{
    return static_cast<std::int8_t>(std::clamp(std::trunc(value), -128.0, 127.0));
}

} // namespace

void SbitLineMetrics::read(ByteCursor &cursor)
{
    ascender = static_cast<std::int8_t>(cursor.u8());
    descender = static_cast<std::int8_t>(cursor.u8());
    widthMax = cursor.u8();
    for (std::int8_t *field : {&caretSlopeNumerator, &caretSlopeDenominator, &caretOffset, &minOriginSB,
                               &minAdvanceSB, &maxBeforeBL, &minAfterBL, &pad1, &pad2})
        *field = static_cast<std::int8_t>(cursor.u8());
}

void SbitLineMetrics::write(BigEndianBytes &out) const
{
    out.u8(static_cast<std::uint8_t>(ascender));
    out.u8(static_cast<std::uint8_t>(descender));
    out.u8(widthMax);
    for (std::int8_t field : {caretSlopeNumerator, caretSlopeDenominator, caretOffset, minOriginSB, minAdvanceSB,
                              maxBeforeBL, minAfterBL, pad1, pad2})
        out.u8(static_cast<std::uint8_t>(field));
}

void BitmapGlyphMetrics::read(ByteCursor &cursor, bool big)
{
    height = cursor.u8();
    width = cursor.u8();
    horiBearingX = static_cast<std::int8_t>(cursor.u8());
    horiBearingY = static_cast<std::int8_t>(cursor.u8());
    horiAdvance = cursor.u8();
    if (!big)
        return;
    vertBearingX = static_cast<std::int8_t>(cursor.u8());
    vertBearingY = static_cast<std::int8_t>(cursor.u8());
    vertAdvance = cursor.u8();
}

void BitmapGlyphMetrics::write(BigEndianBytes &out, bool big) const
{
    out.u8(height);
    out.u8(width);
    out.u8(static_cast<std::uint8_t>(horiBearingX));
    out.u8(static_cast<std::uint8_t>(horiBearingY));
    out.u8(horiAdvance);
    if (!big)
        return;
    out.u8(static_cast<std::uint8_t>(vertBearingX));
    out.u8(static_cast<std::uint8_t>(vertBearingY));
    out.u8(vertAdvance);
}

void BitmapGlyph::encodePng(std::int32_t imageFormat)
{
    if (imageFormat < 17 || imageFormat > 19)
        return;
    // A picture the encoder refuses is written with empty data.
    writeEmbeddedPng(picture, data);
}

std::uint32_t BitmapGlyph::dataSize(std::int32_t imageFormat) const
{
    const auto n = static_cast<std::uint32_t>(data.size());
    switch (imageFormat) {
    case 1:
    case 2:
        return n + 5;
    case 5:
        return n;
    case 6:
    case 7:
        return n + 8;
    case 17:
        return n + 9;
    case 18:
        return n + 12;
    case 19:
        return n + 4;
    default:
        return 0;
    }
}

void BitmapGlyph::write(BigEndianBytes &out, std::int32_t imageFormat) const
{
    if (!bitmapFormatWritten(imageFormat))
        return;
    if (imageFormat != 5 && imageFormat != 19)
        metrics.write(out, bitmapFormatHasBigMetrics(imageFormat));
    if (imageFormat >= 17)
        out.u32(static_cast<std::uint32_t>(data.size()));
    out.append(data);
}

std::int32_t bitDepthCode(std::int32_t bitDepth)
{
    switch (bitDepth) {
    case 2:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    case 32:
        return 5;
    default:
        return 0;
    }
}

SbitLineMetrics lineMetricsForPpem(const bm::Metrics &metrics, std::int32_t ppem)
{
    SbitLineMetrics line;
    const double s = metrics.upm != 0 ? ppem / metrics.upm : 0;
    line.ascender = bitmapClampedByte(s * metrics.ascender);
    line.descender = bitmapClampedByte(-bm::roundHalfAway(s * metrics.descender));
    if (metrics.italicAngle != 0) {
        const double radians = metrics.italicAngle * M_PI / 180;
        line.caretSlopeNumerator = bitmapTruncatedByte(std::sin(radians) * 128);
        line.caretSlopeDenominator = bitmapTruncatedByte(std::cos(radians) * 128);
        line.caretOffset = bitmapClampedByte(metrics.caretOffset);
    }
    return line;
}

} // namespace ot
