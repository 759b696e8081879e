#include "brelmark/sfnt/tables/metrics/Ltsh.h"

#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/common/TableRange.h"

namespace ot {

namespace {

constexpr std::uint16_t kLtshNewestVersion = 64;

// The glyf records when glyf exists and loads; none otherwise.
const bm::GlyphVector *ltshGlyphRecords(const Table &self)
{
    Tag glyf = 0;
    bm::tagFromString(glyf, "glyf");
    auto *outlines = dynamic_cast<OutlineTable *>(self.owner->table(glyf, false));
    if (!outlines || !outlines->load())
        return nullptr;
    return &outlines->glyphs;
}

} // namespace

tLtsh::tLtsh() { state = TableState::Created; }

void tLtsh::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    if (!owner)
        throw Exception{kNoContainer};
    const bm::GlyphVector *glyphs = ltshGlyphRecords(*this);
    if (!glyphs)
        return;
    s.seek(offset);
    requireTableBytes(*this, s, 4);
    if (s.readUInt16() > kLtshNewestVersion)
        throw Exception{kUnsupportedVersion};
    const std::uint16_t count = s.readUInt16();
    if (count != glyphs->size())
        return;
    requireTableBytes(*this, s, count);
    yPels.clear();
    for (bm::Glyph *glyph : *glyphs) {
        const std::uint8_t value = s.readUInt8();
        yPels.push_back(value);
        if (glyph)
            glyph->ttDataCreate()->yPels = value;
    }
    state = TableState::Loaded;
}

void tLtsh::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    s.writeUInt16(0);
    s.writeUInt16(static_cast<std::uint16_t>(yPels.size()));
    for (std::uint8_t value : yPels)
        s.writeByte(value);
    state = TableState::Written;
}

void tLtsh::prepare()
{
    state = TableState::Created;
    const tMaxp &maxp = loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    const bm::GlyphVector &glyphs = loadedSibling<OutlineTable>(*this, "glyf", kGlyfMissing).glyphs;
    if (maxp.numGlyphs != glyphs.size())
        throw Exception{kGlyphCountMismatch};
    yPels.clear();
    for (const bm::Glyph *glyph : glyphs) {
        const bm::TrueTypeData *data = glyph ? glyph->ttData() : nullptr;
        yPels.push_back(data ? data->yPels : 1);
    }
    state = TableState::Prepared;
}

} // namespace ot
