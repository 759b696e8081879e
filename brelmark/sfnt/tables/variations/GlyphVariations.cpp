#include "brelmark/sfnt/tables/variations/GlyphVariations.h"

#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/FixedPoint.h"

#include <ostream>

namespace ot {

namespace {

constexpr std::uint16_t kGvarSharedPointNumbers = 0x8000;
constexpr std::uint16_t kGvarTupleCountMask = 0x0FFF;
constexpr std::uint16_t kGvarEmbeddedPeak = 0x8000;
constexpr std::uint16_t kGvarIntermediateRegion = 0x4000;
constexpr std::uint16_t kGvarPrivatePointNumbers = 0x2000;
constexpr std::uint16_t kGvarTupleIndexMask = 0x0FFF;

struct GlyphTupleHeader {
    std::uint16_t dataSize = 0;
    std::uint16_t index = 0; // flags and shared tuple index
    bool validPeak = true;   // false: the shared tuple index is out of range
    TupleVariation tuple;
};

std::vector<double> readGvarTupleCoordinates(ByteCursor &cursor, std::size_t axisCount)
{
    std::vector<double> coordinates(axisCount);
    for (double &c : coordinates)
        c = bm::fromF2Dot14(cursor.i16());
    return coordinates;
}

GlyphTupleHeader readGlyphTupleHeader(ByteCursor &cursor, const GlyphVariationContext &context)
{
    GlyphTupleHeader header;
    header.dataSize = cursor.u16();
    header.index = cursor.u16();
    if (header.index & kGvarEmbeddedPeak) {
        header.tuple.peak = readGvarTupleCoordinates(cursor, context.axisCount);
    } else {
        const std::size_t shared = header.index & kGvarTupleIndexMask;
        header.validPeak = context.sharedTuples && shared < context.sharedTuples->size();
        if (header.validPeak)
            header.tuple.peak = (*context.sharedTuples)[shared];
    }
    if (header.index & kGvarIntermediateRegion) {
        header.tuple.start = readGvarTupleCoordinates(cursor, context.axisCount);
        header.tuple.end = readGvarTupleCoordinates(cursor, context.axisCount);
    }
    return header;
}

void reportSkippedGvarTuple(std::ostream &diagnostics, const GlyphVariationContext &context, std::size_t tuple,
                        const char *why)
{
    diagnostics << "gvar: glyph " << context.glyphId << ", tuple " << tuple << " skipped: " << why << '\n';
}

// The tuple's points and deltas from its own bytes; false when a delta run overruns.
bool readGvarTupleData(ByteCursor &cursor, GlyphTupleHeader &header, const std::vector<std::uint16_t> &sharedPoints,
                   const GlyphVariationContext &context)
{
    TupleVariation &tuple = header.tuple;
    tuple.pointNumbers = (header.index & kGvarPrivatePointNumbers) ? readPackedPointNumbers(cursor, context.pointCount)
                                                               : sharedPoints;
    const std::size_t count = tuple.pointNumbers.size();
    return readPackedDeltas(cursor, count, tuple.deltas) && readPackedDeltas(cursor, count, tuple.deltas);
}

} // namespace

std::vector<TupleVariation> readGlyphVariations(const std::uint8_t *bytes, std::size_t size,
                                                const GlyphVariationContext &context, std::ostream &diagnostics)
{
    ByteCursor data(bytes, size);
    std::vector<GlyphTupleHeader> headers;
    std::vector<std::uint16_t> sharedPoints;
    std::size_t position = 0;
    try {
        const std::uint16_t tupleCount = data.u16();
        const std::uint16_t dataOffset = data.u16();
        for (std::size_t t = 0; t < (tupleCount & kGvarTupleCountMask); ++t)
            headers.push_back(readGlyphTupleHeader(data, context));
        data.seek(dataOffset);
        if (tupleCount & kGvarSharedPointNumbers)
            sharedPoints = readPackedPointNumbers(data, context.pointCount);
        position = data.position();
    } catch (const Exception &) {
        diagnostics << "gvar: glyph " << context.glyphId << ": variation data past its end\n";
        return {};
    }

    std::vector<TupleVariation> tuples;
    for (std::size_t t = 0; t < headers.size(); ++t) {
        GlyphTupleHeader &header = headers[t];
        const std::size_t start = position;
        position += header.dataSize;
        if (!header.validPeak) {
            reportSkippedGvarTuple(diagnostics, context, t, "shared tuple index out of range");
            continue;
        }
        if (!data.holds(start, header.dataSize)) {
            reportSkippedGvarTuple(diagnostics, context, t, "data past the glyph's end");
            continue;
        }
        try {
            ByteCursor bounded(bytes + start, header.dataSize);
            if (!readGvarTupleData(bounded, header, sharedPoints, context)) {
                reportSkippedGvarTuple(diagnostics, context, t, "we have a problem while parsing gvar delta");
                continue;
            }
        } catch (const Exception &) {
            reportSkippedGvarTuple(diagnostics, context, t, "point or delta run past the tuple's data");
            continue;
        }
        tuples.push_back(std::move(header.tuple));
    }
    return tuples;
}

VariedPoints pointsAtLocation(const VariedPoints &defaults, const std::vector<TupleVariation> &tuples,
                              const std::vector<double> &location, const std::vector<std::uint16_t> *contourEnds)
{
    VariedPoints result = defaults;
    std::vector<bool> touched;
    for (const TupleVariation &tuple : tuples) {
        const double scalar = tupleScalar(tuple, location);
        if (scalar == 0)
            continue;
        VariedPoints work = defaults;
        touched.assign(defaults.size(), false);
        addTupleDeltas(work, touched, tuple, scalar);
        if (contourEnds)
            inferUntouched(work, defaults, touched, *contourEnds);
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] += work[i] - defaults[i];
    }
    return result;
}

} // namespace ot
