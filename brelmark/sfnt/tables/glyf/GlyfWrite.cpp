#include "brelmark/sfnt/tables/glyf/Glyf.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Tolerances.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FixedPoint.h"
#include "brelmark/sfnt/tables/glyf/GlyfSourceRecord.h"
#include "brelmark/sfnt/tables/glyf/Loca.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/glyf/OutlineCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/glyf/TrueTypePointCoding.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace ot {

namespace {

constexpr std::uint32_t kShortLocaLimit = 0x20000; // short offsets are halved 16-bit words

std::int16_t componentOffset(double value)
{
    return static_cast<std::int16_t>(std::clamp(bm::roundHalfAway(value), -32768, 32767));
}

std::uint64_t glyfOutputPosition(const BinaryStream &s)
{
    const std::streamoff position = s.out->tellp();
    if (position < 0)
        throw Exception{kWriteError};
    return static_cast<std::uint64_t>(position);
}

void writeGlyfBox(const BinaryStream &s, const bm::TrueTypeData &data)
{
    s.writeInt16(data.xMin);
    s.writeInt16(data.yMin);
    s.writeInt16(data.xMax);
    s.writeInt16(data.yMax);
}

void writeGlyfInstructions(const BinaryStream &s, const std::vector<std::uint8_t> &instructions)
{
    if (instructions.size() > 0xFFFF)
        throw Exception{kWriteError};
    s.writeUInt16(static_cast<std::uint16_t>(instructions.size()));
    for (const std::uint8_t byte : instructions)
        s.writeByte(byte);
}

bool isCompositeToWrite(const bm::Glyph &glyph, const bm::TrueTypeData &data)
{
    return !glyph.components.empty() && data.state != bm::sDecomposed;
}

void writeComponentScale(const BinaryStream &s, std::uint16_t flags, const bm::Matrix &m)
{
    if (flags & WE_HAVE_A_TWO_BY_TWO) {
        for (const double value : {m.m11, m.m12, m.m21, m.m22})
            s.writeInt16(bm::toF2Dot14(value));
    } else if (flags & WE_HAVE_AN_X_AND_Y_SCALE) {
        s.writeInt16(bm::toF2Dot14(m.m11));
        s.writeInt16(bm::toF2Dot14(m.m22));
    } else if (flags & WE_HAVE_A_SCALE) {
        s.writeInt16(bm::toF2Dot14(m.m11));
    }
}

// The component's matrix with the offset the file holds: the base's points go back to the
// file's frame when written, and so does the composite itself, so the offset takes up the
// base's mapped shift less the composite's own.
bm::Matrix fileComponentMatrix(bm::Matrix m, const bm::Glyph *base, std::int16_t ownShift)
{
    const bm::TrueTypeData *data = base ? base->ttData() : nullptr;
    const double shift = data ? trueTypeReadShift(*data) : 0;
    m.dx += m.m11 * shift - ownShift;
    m.dy += m.m12 * shift;
    return m;
}

} // namespace

bool isDegenerateComponent(const bm::Matrix &m)
{
    return std::abs(m.determinant()) < bm::kLineDeterminantTolerance;
}

void tGlyf::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    tLoca &locaTable = loadedSibling<tLoca>(*this, "loca", kLocaMissing);
    locaTable.entries.assign(glyphs.size() + 1, LocaEntry());
    const std::uint64_t start = glyfOutputPosition(s);
    sourceExactness_.clear();
    for (std::size_t id = 0; id < glyphs.size(); ++id) {
        LocaEntry &entry = locaTable.entries[id];
        entry.offset = static_cast<std::uint32_t>(glyfOutputPosition(s) - start);
        const bm::Glyph *g = glyphs[id];
        if (!g)
            continue;
        const bm::TrueTypeData *data = g->ttData();
        if (!data)
            throw Exception{kNoTrueTypeData};
        if (!writeSourceRecord(s, static_cast<std::int32_t>(id)))
            encodeRecord(s, *g, *data);
        // Padded relative to the table start, which the container aligns.
        while ((glyfOutputPosition(s) - start) % 4 != 0)
            s.writeByte(0);
        entry.length = static_cast<std::uint32_t>(glyfOutputPosition(s) - start) - entry.offset;
    }
    length = static_cast<std::uint32_t>(glyfOutputPosition(s) - start);
    locaTable.entries.back().offset = length;
    locaTable.shortFormat = length < kShortLocaLimit;
    state = TableState::Written;
}

void tGlyf::encodeRecord(const BinaryStream &s, const bm::Glyph &glyph, const bm::TrueTypeData &data) const
{
    if (isCompositeToWrite(glyph, data))
        writeComposite(s, glyph);
    else
        writeSimple(s, glyph);
}

void tGlyf::writeSimple(const BinaryStream &s, const bm::Glyph &glyph) const
{
    const bm::TrueTypeData &data = *glyph.ttData();
    if (data.state == bm::sEmpty || data.endpoint.empty())
        return;
    const std::size_t pointCount = std::size_t{data.endpoint.back()} + 1;
    if (pointCount > data.points.size() || data.endpoint.size() > 0x7FFF)
        throw Exception{kNoTrueTypeData};
    s.writeInt16(static_cast<std::int16_t>(data.endpoint.size()));
    writeGlyfBox(s, data);
    for (const std::uint16_t end : data.endpoint)
        s.writeUInt16(end);
    writeGlyfInstructions(s, writesInstructions() ? data.instructions : std::vector<std::uint8_t>());
    std::vector<bm::TrueTypePoint> filePoints(data.points.begin(), data.points.begin() + static_cast<std::ptrdiff_t>(pointCount));
    const std::int16_t shift = trueTypeReadShift(data);
    for (bm::TrueTypePoint &p : filePoints)
        p.x = static_cast<std::int16_t>(p.x - shift);
    writeTrueTypePoints(s, filePoints);
}

void tGlyf::writeComposite(const BinaryStream &s, const bm::Glyph &glyph) const
{
    std::vector<const bm::Component *> written;
    for (const bm::Component &component : glyph.components)
        if (!isDegenerateComponent(component.matrix))
            written.push_back(&component);
    if (written.empty())
        return; // nothing left to draw: an empty glyph
    const bm::TrueTypeData &data = *glyph.ttData();
    s.writeInt16(-1);
    writeGlyfBox(s, data);
    std::uint16_t flags = 0;
    for (std::size_t k = 0; k < written.size(); ++k) {
        const std::int32_t id = glyphIdOfName(written[k]->name);
        if (id < 0)
            throw Exception{kGlyphIndexOutOfRange};
        const bm::Matrix m = fileComponentMatrix(written[k]->matrix, glyphs[id], trueTypeReadShift(data));
        flags = componentFlags(written.size() - k, glyph, m);
        s.writeUInt16(flags);
        s.writeUInt16(static_cast<std::uint16_t>(id));
        const std::int16_t dx = componentOffset(m.dx);
        const std::int16_t dy = componentOffset(m.dy);
        if (flags & ARG_1_AND_2_ARE_WORDS) {
            s.writeInt16(dx);
            s.writeInt16(dy);
        } else {
            s.writeByte(static_cast<std::uint8_t>(dx));
            s.writeByte(static_cast<std::uint8_t>(dy));
        }
        writeComponentScale(s, flags, m);
    }
    if (flags & WE_HAVE_INSTRUCTIONS)
        writeGlyfInstructions(s, data.instructions);
}

bool tGlyf::writeSourceRecord(const BinaryStream &s, std::int32_t id) const
{
    if (!isSourceExactTree(id))
        return false;
    const bm::Glyph &glyph = *glyphs[static_cast<std::size_t>(id)];
    const bm::TrueTypeData &data = *glyph.ttData();
    const bool dropsInstructions = !data.instructions.empty() && !writesInstructions();
    if (glyph.components.empty() && !dropsInstructions) {
        s.writeBytes(data.sourceRecord.data(), data.sourceRecord.size());
        return true;
    }
    std::vector<std::uint8_t> record = dropsInstructions ? withoutInstructions(data.sourceRecord) : data.sourceRecord;
    if (!glyph.components.empty()) {
        std::vector<std::uint16_t> ids;
        ids.reserve(glyph.components.size());
        for (const bm::Component &component : glyph.components)
            ids.push_back(static_cast<std::uint16_t>(glyphIdOfName(component.name)));
        record = withComponentIds(record, ids);
    }
    s.writeBytes(record.data(), record.size());
    return true;
}

std::uint16_t tGlyf::componentFlags(std::size_t remaining, const bm::Glyph &glyph, const bm::Matrix &m) const
{
    unsigned flags = ARGS_ARE_XY_VALUES | UNSCALED_COMPONENT_OFFSET;
    if (std::abs(componentOffset(m.dx)) > 127 || std::abs(componentOffset(m.dy)) > 127)
        flags |= ARG_1_AND_2_ARE_WORDS;
    if (m.m12 != 0 || m.m21 != 0)
        flags |= WE_HAVE_A_TWO_BY_TWO;
    else if (m.m11 != m.m22)
        flags |= WE_HAVE_AN_X_AND_Y_SCALE;
    else if (m.m11 != 1)
        flags |= WE_HAVE_A_SCALE;
    if (remaining >= 2) {
        flags |= MORE_COMPONENTS;
    } else {
        const bm::TrueTypeData *data = glyph.ttData();
        if (data && !data->instructions.empty() && writesInstructions())
            flags |= WE_HAVE_INSTRUCTIONS;
    }
    return static_cast<std::uint16_t>(flags);
}

} // namespace ot
