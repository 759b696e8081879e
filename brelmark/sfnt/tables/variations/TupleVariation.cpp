#include "brelmark/sfnt/tables/variations/TupleVariation.h"

#include "brelmark/glyphs/TrueTypeContours.h"
#include "brelmark/sfnt/ByteCursor.h"

#include <algorithm>

namespace ot {

namespace {

constexpr std::uint8_t kGvarPointRunWords = 0x80;
constexpr std::uint8_t kGvarPointRunCountMask = 0x7F;
constexpr std::uint8_t kGvarDeltaRunZeroes = 0x80;
constexpr std::uint8_t kGvarDeltaRunWords = 0x40;
constexpr std::uint8_t kGvarDeltaRunCountMask = 0x3F;
constexpr std::size_t kGvarPhantomPoints = 4;

double axisTupleScalar(const TupleVariation &tuple, std::size_t axis, double coordinate)
{
    const double peak = tuple.peak[axis];
    if (peak == 0)
        return 1;
    if (coordinate == 0)
        return 0;
    if (coordinate == peak)
        return 1;
    if (!tuple.intermediate()) {
        if (coordinate < std::min(0.0, peak) || coordinate > std::max(0.0, peak))
            return 0;
        return coordinate / peak;
    }
    const double start = axis < tuple.start.size() ? tuple.start[axis] : 0;
    const double end = axis < tuple.end.size() ? tuple.end[axis] : 0;
    if (coordinate < start || coordinate > end)
        return 0;
    return coordinate < peak ? (coordinate - start) / (peak - start) : (end - coordinate) / (end - peak);
}

// One axis of interpolateUntouched; get picks the coordinate.
template <typename Coordinate>
void interpolateUntouchedAxis(VariedPoints &work, const VariedPoints &defaults, std::size_t first, std::size_t last,
                     std::size_t ref1, std::size_t ref2, Coordinate get)
{
    if (get(defaults[ref2]) < get(defaults[ref1]))
        std::swap(ref1, ref2);
    const double default1 = get(defaults[ref1]), default2 = get(defaults[ref2]);
    const double new1 = get(work[ref1]), new2 = get(work[ref2]);
    const double move1 = new1 - default1, move2 = new2 - default2;
    for (std::size_t i = first; i <= last; ++i) {
        const double c = get(defaults[i]);
        double &target = get(work[i]);
        if (default1 == default2) {
            if (move1 == move2)
                target = c + move1;
        } else if (c <= default1) {
            target = c + move1;
        } else if (c >= default2) {
            target = c + move2;
        } else {
            target = new1 + (c - default1) * (new2 - new1) / (default2 - default1);
        }
    }
}

void inferUntouchedContour(VariedPoints &work, const VariedPoints &defaults, const std::vector<bool> &touched,
                  std::size_t first, std::size_t last)
{
    std::size_t firstTouched = first;
    while (firstTouched <= last && !touched[firstTouched])
        ++firstTouched;
    if (firstTouched > last)
        return;
    std::size_t previous = firstTouched;
    std::size_t touchedCount = 1;
    for (std::size_t i = firstTouched + 1; i <= last; ++i) {
        if (!touched[i])
            continue;
        if (i > previous + 1)
            interpolateUntouched(work, defaults, previous + 1, i - 1, previous, i);
        previous = i;
        ++touchedCount;
    }
    if (touchedCount == 1) {
        shiftUntouched(work, defaults, first, last, firstTouched);
        return;
    }
    if (previous < last)
        interpolateUntouched(work, defaults, previous + 1, last, previous, firstTouched);
    if (firstTouched > first)
        interpolateUntouched(work, defaults, first, firstTouched - 1, previous, firstTouched);
}

} // namespace

std::vector<std::uint16_t> readPackedPointNumbers(ByteCursor &cursor, std::size_t pointCount)
{
    std::vector<std::uint16_t> numbers;
    const std::uint8_t head = cursor.u8();
    if (head == 0) {
        for (std::size_t p = 0; p < pointCount; ++p)
            numbers.push_back(static_cast<std::uint16_t>(p));
        return numbers;
    }
    std::size_t count = head;
    if (head & kGvarPointRunWords)
        count = std::size_t(head & kGvarPointRunCountMask) << 8 | cursor.u8();
    if (count > pointCount)
        return numbers;
    std::uint16_t total = 0;
    while (numbers.size() < count) {
        const std::uint8_t control = cursor.u8();
        const bool words = (control & kGvarPointRunWords) != 0;
        for (int k = (control & kGvarPointRunCountMask) + 1; k > 0 && numbers.size() < count; --k) {
            total = static_cast<std::uint16_t>(total + (words ? cursor.u16() : cursor.u8()));
            numbers.push_back(total);
        }
    }
    return numbers;
}

bool readPackedDeltas(ByteCursor &cursor, std::size_t count, std::vector<std::int16_t> &deltas)
{
    for (std::size_t read = 0; read < count;) {
        const std::uint8_t control = cursor.u8();
        const std::size_t run = (control & kGvarDeltaRunCountMask) + 1u;
        if (run > count - read)
            return false;
        for (std::size_t k = 0; k < run; ++k) {
            if (control & kGvarDeltaRunZeroes)
                deltas.push_back(0);
            else if (control & kGvarDeltaRunWords)
                deltas.push_back(cursor.i16());
            else
                deltas.push_back(static_cast<std::int8_t>(cursor.u8()));
        }
        read += run;
    }
    return true;
}

double tupleScalar(const TupleVariation &tuple, const std::vector<double> &location)
{
    double scalar = 1;
    for (std::size_t axis = 0; axis < tuple.peak.size() && scalar != 0; ++axis)
        scalar *= axisTupleScalar(tuple, axis, axis < location.size() ? location[axis] : 0);
    return scalar;
}

void addTupleDeltas(VariedPoints &points, std::vector<bool> &touched, const TupleVariation &tuple, double scalar)
{
    if (scalar == 0)
        return;
    const std::size_t count = tuple.pointNumbers.size();
    if (tuple.deltas.size() < 2 * count)
        return;
    touched.resize(points.size());
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t p = tuple.pointNumbers[k];
        if (p >= points.size())
            continue;
        touched[p] = true;
        points[p] += bm::Point(scalar * tuple.deltas[k], scalar * tuple.deltas[count + k]);
    }
}

void interpolateUntouched(VariedPoints &work, const VariedPoints &defaults, std::size_t first, std::size_t last,
                          std::size_t ref1, std::size_t ref2)
{
    interpolateUntouchedAxis(work, defaults, first, last, ref1, ref2, [](auto &p) -> auto & { return p.x; });
    interpolateUntouchedAxis(work, defaults, first, last, ref1, ref2, [](auto &p) -> auto & { return p.y; });
}

void shiftUntouched(VariedPoints &work, const VariedPoints &defaults, std::size_t first, std::size_t last,
                    std::size_t ref)
{
    const bm::Point move = work[ref] - defaults[ref];
    if (move.x == 0 && move.y == 0)
        return;
    for (std::size_t i = first; i <= last; ++i)
        if (i != ref)
            work[i] = defaults[i] + move;
}

void inferUntouched(VariedPoints &work, const VariedPoints &defaults, const std::vector<bool> &touched,
                    const std::vector<std::uint16_t> &endpoints)
{
    if (work.size() < kGvarPhantomPoints || defaults.size() != work.size() || touched.size() != work.size())
        return;
    for (const bm::TrueTypeContourRange &contour :
         bm::trueTypeContourRanges(endpoints, work.size() - kGvarPhantomPoints))
        inferUntouchedContour(work, defaults, touched, contour.first, contour.last);
}

} // namespace ot
