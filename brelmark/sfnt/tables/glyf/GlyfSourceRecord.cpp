#include "brelmark/sfnt/tables/glyf/GlyfSourceRecord.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/common/OutlineDigest.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"


namespace ot {

namespace {

std::size_t scaleBytes(std::uint16_t flags)
{
    if (flags & WE_HAVE_A_TWO_BY_TWO)
        return 8;
    if (flags & WE_HAVE_AN_X_AND_Y_SCALE)
        return 4;
    return (flags & WE_HAVE_A_SCALE) ? 2 : 0;
}

// The components of a composite record: where each flags word lies, and where the
// instructions start. Empty when the record is no composite or is cut short.
struct ComponentLayout {
    std::vector<std::size_t> flagOffsets;
    std::size_t end = 0;
};

ComponentLayout componentLayout(const std::uint8_t *record, std::size_t size)
{
    ComponentLayout layout;
    ByteCursor bytes(record, size);
    try {
        if (size < 10 || bytes.i16() >= 0)
            return layout;
        bytes.seek(10);
        std::uint16_t flags = 0;
        do {
            layout.flagOffsets.push_back(bytes.position());
            flags = bytes.u16();
            bytes.skip(2 + ((flags & ARG_1_AND_2_ARE_WORDS) ? 4 : 2) + scaleBytes(flags));
        } while (flags & MORE_COMPONENTS);
    } catch (const Exception &) {
        return {}; // cut short
    }
    layout.end = bytes.position();
    return layout;
}

void setBigEndian16(std::vector<std::uint8_t> &bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

std::uint64_t glyfRecordDigest(const bm::Glyph &glyph, const bm::TrueTypeData &data)
{
    OutlineDigest digest;
    for (const std::int16_t value : {data.xMin, data.yMin, data.xMax, data.yMax, data.leftSideBearing})
        digest.add(static_cast<std::uint16_t>(value));
    digest.add(data.endpoint.size());
    for (const std::uint16_t end : data.endpoint)
        digest.add(end);
    digest.add(data.points.size());
    for (const bm::TrueTypePoint &p : data.points)
        digest.add(std::uint64_t{static_cast<std::uint16_t>(p.x)} | std::uint64_t{static_cast<std::uint16_t>(p.y)} << 16
                   | std::uint64_t{p.onCurve()} << 32);
    digest.add(data.instructions.size());
    for (const std::uint8_t byte : data.instructions)
        digest.add(byte);
    digest.add(glyph.components.size());
    for (const bm::Component &component : glyph.components)
        for (const double value : {component.matrix.m11, component.matrix.m12, component.matrix.m21,
                                   component.matrix.m22, component.matrix.dx, component.matrix.dy})
            digest.addDouble(value);
    return digest.value();
}

void keepGlyfSourceRecord(const bm::Glyph &glyph, bm::TrueTypeData &data, const std::uint8_t *bytes,
                          std::size_t length)
{
    data.sourceRecord.assign(bytes, bytes + length);
    data.sourceDigest = glyfRecordDigest(glyph, data);
}

std::vector<std::uint16_t> sourceComponentIds(const std::uint8_t *record, std::size_t size)
{
    const ByteCursor bytes(record, size);
    std::vector<std::uint16_t> ids;
    for (const std::size_t at : componentLayout(record, size).flagOffsets)
        ids.push_back(bytes.u16At(at + 2));
    return ids;
}

std::vector<std::uint16_t> sourceComponentIds(const std::vector<std::uint8_t> &record)
{
    return sourceComponentIds(record.data(), record.size());
}

std::vector<std::uint8_t> withComponentIds(const std::vector<std::uint8_t> &record,
                                           const std::vector<std::uint16_t> &newIds)
{
    std::vector<std::uint8_t> patched = record;
    const std::vector<std::size_t> offsets = componentLayout(record.data(), record.size()).flagOffsets;
    for (std::size_t k = 0; k < offsets.size() && k < newIds.size(); ++k)
        setBigEndian16(patched, offsets[k] + 2, newIds[k]);
    return patched;
}

std::vector<std::uint8_t> withoutInstructions(const std::vector<std::uint8_t> &record)
{
    if (record.size() < 10)
        return record;
    const ByteCursor bytes(record.data(), record.size());
    std::vector<std::uint8_t> stripped = record;
    const auto contours = static_cast<std::int16_t>(bytes.u16At(0));
    if (contours < 0) {
        const ComponentLayout layout = componentLayout(record.data(), record.size());
        if (layout.flagOffsets.empty())
            return record;
        const std::size_t last = layout.flagOffsets.back();
        setBigEndian16(stripped, last, bytes.u16At(last) & ~WE_HAVE_INSTRUCTIONS);
        stripped.resize(layout.end);
        return stripped;
    }
    const std::size_t lengthAt = 10 + 2 * std::size_t(contours);
    if (!bytes.holds(lengthAt, 2))
        return record;
    const std::size_t length = bytes.u16At(lengthAt);
    if (!bytes.holds(lengthAt + 2, length))
        return record;
    setBigEndian16(stripped, lengthAt, 0);
    const auto first = stripped.begin() + static_cast<std::ptrdiff_t>(lengthAt + 2);
    stripped.erase(first, first + static_cast<std::ptrdiff_t>(length));
    return stripped;
}

} // namespace ot
