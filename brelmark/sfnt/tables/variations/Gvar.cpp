#include "brelmark/sfnt/tables/variations/Gvar.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FixedPoint.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/variations/Avar.h"
#include "brelmark/sfnt/tables/variations/Fvar.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/variations/GvarReading.h"
#include "brelmark/sfnt/tables/variations/MasterNaming.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/variations/Stat.h"

#include <iostream>
#include <map>

namespace ot {

namespace {

constexpr std::uint16_t kGvarLongOffsets = 1;

struct GvarHeader {
    std::uint16_t axisCount = 0;
    std::uint16_t glyphCount = 0;
    SharedTuples sharedTuples;
    std::vector<std::uint32_t> glyphOffsets; // glyphCount + 1, from the table start
};

GvarHeader readGvarHeader(const BinaryStream &s, std::streamoff at)
{
    GvarHeader header;
    s.seek(at);
    s.readUInt32(); // version
    header.axisCount = s.readUInt16();
    const std::uint16_t sharedTupleCount = s.readUInt16();
    const std::uint32_t sharedTuplesOffset = s.readUInt32();
    header.glyphCount = s.readUInt16();
    const std::uint16_t flags = s.readUInt16();
    const std::uint32_t dataArrayOffset = s.readUInt32();
    const bool longOffsets = flags == kGvarLongOffsets;
    s.requireBytes((std::uint64_t{header.glyphCount} + 1) * (longOffsets ? 4 : 2));
    for (std::uint32_t i = 0; i <= header.glyphCount; ++i)
        header.glyphOffsets.push_back(dataArrayOffset + (longOffsets ? s.readUInt32() : s.readUInt16() * 2u));
    if (sharedTupleCount != 0) {
        s.seek(at + sharedTuplesOffset);
        s.requireBytes(std::uint64_t{sharedTupleCount} * header.axisCount * 2);
        for (std::uint16_t t = 0; t < sharedTupleCount; ++t) {
            std::vector<double> tuple(header.axisCount);
            for (double &c : tuple)
                c = bm::fromF2Dot14(s.readInt16());
            header.sharedTuples.push_back(std::move(tuple));
        }
    }
    return header;
}

// The glyph's variation data; empty when it has none or it lies past the table.
std::vector<std::uint8_t> gvarGlyphData(const BinaryStream &s, std::streamoff tableAt, const GvarHeader &header,
                                        std::size_t glyph)
{
    const std::uint32_t from = header.glyphOffsets[glyph], to = header.glyphOffsets[glyph + 1];
    if (to <= from)
        return {};
    std::vector<std::uint8_t> data(to - from);
    try {
        std::istream &in = s.seek(tableAt + from);
        s.requireBytes(data.size());
        if (!in.read(reinterpret_cast<char *>(data.data()), static_cast<std::streamsize>(data.size())))
            throw Exception{kReadError};
    } catch (const Exception &) {
        std::cerr << "gvar: glyph " << glyph << ": variation data past the table's end\n";
        return {};
    }
    return data;
}

bm::Glyph *gvarGlyphRecord(tGlyf &glyf, std::size_t id)
{
    if (id >= glyf.glyphs.size())
        return nullptr;
    try {
        return glyf.glyph(static_cast<std::int32_t>(id));
    } catch (const Exception &) {
        return nullptr;
    }
}

// The STAT table read against the design space; null when there is none or it fails.
const tStat *readGvarStat(Table &gvar, bm::Axes &designSpace)
{
    Tag tag = 0;
    bm::tagFromString(tag, "STAT");
    auto *stat = dynamic_cast<tStat *>(gvar.owner->table(tag, false));
    if (!stat)
        return nullptr;
    if (stat->state != TableState::Loaded) {
        stat->setAxes(&designSpace);
        try {
            stat->load();
        } catch (const Exception &e) {
            std::cerr << "Failed to read 'STAT' table (" << e.code << ")\n";
            return nullptr;
        }
    }
    return stat->state == TableState::Loaded ? stat : nullptr;
}

// Layers named after a master follow its new name.
void renameGvarLayers(const bm::GlyphVector &glyphs, const std::map<std::string, std::string> &renames)
{
    if (renames.empty())
        return;
    for (bm::Glyph *glyph : glyphs) {
        bm::BrelmarkData *data = glyph ? glyph->bmData() : nullptr;
        if (!data)
            continue;
        for (bm::Layer &layer : data->layers) {
            const auto renamed = renames.find(layer.name);
            if (renamed != renames.end())
                layer.name = renamed->second;
        }
    }
}

} // namespace

tGvar::tGvar() { bm::tagFromString(tag, "gvar"); }

void tGvar::read(const BinaryStream *stream)
{
    if (!owner)
        throw Exception{kNoContainer};
    const BinaryStream &s = inputOf(stream);
    tFvar &fvar = loadedSibling<tFvar>(*this, "fvar", kGvarFvarMissing);
    Tag glyfTag = 0;
    bm::tagFromString(glyfTag, "glyf");
    auto *glyf = dynamic_cast<tGlyf *>(owner->table(glyfTag, false));
    if (!glyf)
        throw Exception{kGlyfMissing};

    const GvarHeader header = readGvarHeader(s, offset);
    if (header.axisCount != fvar.axes.axes.size())
        throw Exception{kAxisCountMismatch};
    std::vector<std::string> locationNames;
    const GvarGlyphSetup setup{&fvar.axes, &header.sharedTuples, splitRuns, cubicHandles, &locationNames};
    glyphTuples.assign(header.glyphCount, {});
    for (std::size_t i = 0; i < header.glyphCount; ++i)
        if (bm::Glyph *glyph = gvarGlyphRecord(*glyf, i))
            glyphTuples[i] = addGlyphVariationLayers(*glyph, static_cast<std::int32_t>(i),
                                                     gvarGlyphData(s, offset, header, i), setup);

    mastersFromLocationNames(fvar.axes, locationNames, glyf->glyphs);
    std::map<std::string, std::string> renames;
    nameMasters(fvar, readGvarStat(*this, fvar.axes), renames);
    renameGvarLayers(glyf->glyphs, renames);
    state = TableState::Loaded;
}

void tGvar::write(const BinaryStream *) { state = TableState::Written; }

void tGvar::prepare() { state = TableState::Prepared; }

} // namespace ot
