#include "brelmark/sfnt/tables/glyf/TrueTypePointCoding.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteCursor.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ot {

namespace {

constexpr std::uint8_t kRepeatRunLimit = 255; // the repeat count is one byte

// The bits that describe one axis: the delta is one byte, and its sign or "unchanged".
struct PointAxisBits {
    std::uint8_t shortBit;
    std::uint8_t sameBit;
};
constexpr PointAxisBits kPointAxisX{bm::ttXShort, bm::ttXSame};
constexpr PointAxisBits kPointAxisY{bm::ttYShort, bm::ttYSame};

std::int16_t pointDelta(std::int16_t value, std::int16_t previous)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value - previous));
}

std::int16_t readPointDelta(ByteCursor &bytes, std::uint8_t flag, PointAxisBits axis)
{
    if (flag & axis.shortBit) {
        const int magnitude = bytes.u8();
        return static_cast<std::int16_t>((flag & axis.sameBit) ? magnitude : -magnitude);
    }
    return (flag & axis.sameBit) ? 0 : bytes.i16();
}

std::uint8_t pointAxisBitsFor(std::int16_t delta, PointAxisBits axis)
{
    if (delta == 0)
        return axis.sameBit;
    if (std::abs(delta) < 256)
        return static_cast<std::uint8_t>(axis.shortBit | (delta > 0 ? axis.sameBit : 0));
    return 0;
}

bool pointAxisBitsCarry(std::uint8_t flag, std::int16_t delta, PointAxisBits axis)
{
    if (flag & axis.shortBit)
        return std::abs(delta) <= 255 && (delta == 0 || (delta > 0) == ((flag & axis.sameBit) != 0));
    if (flag & axis.sameBit)
        return delta == 0;
    return true;
}

std::uint8_t withPointAxisBits(std::uint8_t flag, std::int16_t delta, PointAxisBits axis)
{
    if (pointAxisBitsCarry(flag, delta, axis))
        return flag;
    const std::uint8_t cleared = flag & static_cast<std::uint8_t>(~(axis.shortBit | axis.sameBit));
    return cleared | pointAxisBitsFor(delta, axis);
}

// The flags as they will be written: each able to carry its deltas, bit 3 kept only where
// the next point really has the same flags.
std::vector<std::uint8_t> writablePointFlags(const std::vector<bm::TrueTypePoint> &points)
{
    std::vector<std::uint8_t> flags(points.size());
    std::int16_t x = 0;
    std::int16_t y = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::uint8_t flag = withPointAxisBits(points[i].flag, pointDelta(points[i].x, x), kPointAxisX);
        flags[i] = withPointAxisBits(flag, pointDelta(points[i].y, y), kPointAxisY);
        x = points[i].x;
        y = points[i].y;
    }
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const bool repeats = (flags[i] & bm::ttRepeat) && i + 1 < flags.size()
                             && ((flags[i] | bm::ttRepeat) == (flags[i + 1] | bm::ttRepeat));
        flags[i] = repeats ? (flags[i] | bm::ttRepeat) : (flags[i] & static_cast<std::uint8_t>(~bm::ttRepeat));
    }
    return flags;
}

void writePointFlagRuns(const BinaryStream &s, const std::vector<std::uint8_t> &flags)
{
    std::size_t i = 0;
    while (i < flags.size()) {
        std::size_t run = 0;
        while (run < kRepeatRunLimit && (flags[i + run] & bm::ttRepeat))
            ++run;
        if (run == 0) {
            s.writeByte(flags[i]);
        } else {
            s.writeByte(flags[i] | bm::ttRepeat);
            s.writeByte(static_cast<std::uint8_t>(run));
        }
        i += run + 1;
    }
}

void writePointDeltas(const BinaryStream &s, const std::vector<bm::TrueTypePoint> &points,
                      const std::vector<std::uint8_t> &flags, bool vertical)
{
    const PointAxisBits axis = vertical ? kPointAxisY : kPointAxisX;
    std::int16_t previous = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::int16_t value = vertical ? points[i].y : points[i].x;
        const std::int16_t delta = pointDelta(value, previous);
        previous = value;
        if (flags[i] & axis.shortBit)
            s.writeByte(static_cast<std::uint8_t>(std::abs(delta)));
        else if (!(flags[i] & axis.sameBit))
            s.writeInt16(delta);
    }
}

} // namespace

std::vector<bm::TrueTypePoint> readTrueTypePoints(ByteCursor &bytes, std::size_t count)
{
    std::vector<bm::TrueTypePoint> points(count);
    for (std::size_t i = 0; i < count;) {
        const std::uint8_t flag = bytes.u8();
        const std::size_t repeats = (flag & bm::ttRepeat) ? bytes.u8() : 0;
        // A run that claims more points than the glyph has ends with the glyph.
        const std::size_t end = std::min(count, i + repeats + 1);
        for (; i < end; ++i)
            points[i].flag = flag;
        points[i - 1].flag &= static_cast<std::uint8_t>(~bm::ttRepeat);
    }
    std::int16_t x = 0;
    for (bm::TrueTypePoint &p : points)
        p.x = x = static_cast<std::int16_t>(x + readPointDelta(bytes, p.flag, kPointAxisX));
    std::int16_t y = 0;
    for (bm::TrueTypePoint &p : points)
        p.y = y = static_cast<std::int16_t>(y + readPointDelta(bytes, p.flag, kPointAxisY));
    return points;
}

void writeTrueTypePoints(const BinaryStream &stream, const std::vector<bm::TrueTypePoint> &points)
{
    const std::vector<std::uint8_t> flags = writablePointFlags(points);
    writePointFlagRuns(stream, flags);
    writePointDeltas(stream, points, flags, false);
    writePointDeltas(stream, points, flags, true);
}

void computeTrueTypePointFlags(std::vector<bm::TrueTypePoint> &points)
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    for (bm::TrueTypePoint &p : points) {
        p.flag = static_cast<std::uint8_t>((p.flag & bm::ttOnCurve) | pointAxisBitsFor(pointDelta(p.x, x), kPointAxisX)
                                           | pointAxisBitsFor(pointDelta(p.y, y), kPointAxisY));
        x = p.x;
        y = p.y;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].flag == (points[i + 1].flag & static_cast<std::uint8_t>(~bm::ttRepeat)))
            points[i].flag |= bm::ttRepeat;
}

} // namespace ot
