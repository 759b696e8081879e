#include "brelmark/sfnt/tables/glyf/Glyf.h"

#include "brelmark/glyphs/ComponentWalk.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/parallel/WorkerPool.h"
#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteCursor.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FixedPoint.h"
#include "brelmark/sfnt/tables/metrics/Hmtx.h"
#include "brelmark/sfnt/tables/glyf/GlyfSourceRecord.h"
#include "brelmark/sfnt/tables/glyf/Loca.h"
#include "brelmark/sfnt/tables/metrics/Maxp.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"
#include "brelmark/sfnt/tables/glyf/OutlineCodes.h"
#include "brelmark/sfnt/tables/naming/Post.h"
#include "brelmark/sfnt/tables/common/SiblingTable.h"
#include "brelmark/sfnt/tables/common/TableRange.h"
#include "brelmark/sfnt/tables/glyf/TrueTypePointCoding.h"

#include <algorithm>
#include <istream>

namespace ot {

namespace {

std::vector<std::uint8_t> readGlyfBytes(ByteCursor &bytes, std::size_t count)
{
    const std::size_t at = bytes.position();
    bytes.skip(count);
    return std::vector<std::uint8_t>(bytes.data() + at, bytes.data() + at + count);
}

void readSimpleGlyph(ByteCursor &bytes, bm::TrueTypeData &data, std::size_t contours)
{
    data.endpoint.resize(contours);
    for (std::uint16_t &end : data.endpoint)
        end = bytes.u16();
    data.instructions = readGlyfBytes(bytes, bytes.u16());
    const std::size_t pointCount = contours ? std::size_t{data.endpoint.back()} + 1 : 0;
    data.points = readTrueTypePoints(bytes, pointCount);
    const std::int16_t shift = trueTypeReadShift(data);
    for (bm::TrueTypePoint &p : data.points)
        p.x = static_cast<std::int16_t>(p.x + shift);
}

// One component's two arguments, signed for offsets and unsigned for point numbers.
void readComponentArguments(ByteCursor &bytes, std::uint16_t flags, std::int32_t &first, std::int32_t &second)
{
    const bool offsets = flags & ARGS_ARE_XY_VALUES;
    if (flags & ARG_1_AND_2_ARE_WORDS) {
        first = offsets ? bytes.i16() : bytes.u16();
        second = offsets ? bytes.i16() : bytes.u16();
    } else {
        const std::uint8_t a = bytes.u8();
        const std::uint8_t b = bytes.u8();
        first = offsets ? static_cast<std::int8_t>(a) : a;
        second = offsets ? static_cast<std::int8_t>(b) : b;
    }
}

void readComponentScale(ByteCursor &bytes, std::uint16_t flags, bm::Matrix &m)
{
    const auto next = [&bytes] { return bm::fromF2Dot14(bytes.i16()); };
    if (flags & WE_HAVE_A_SCALE) {
        m.m11 = m.m22 = next();
    } else if (flags & WE_HAVE_AN_X_AND_Y_SCALE) {
        m.m11 = next();
        m.m22 = next();
    } else if (flags & WE_HAVE_A_TWO_BY_TWO) {
        m.m11 = next();
        m.m12 = next();
        m.m21 = next();
        m.m22 = next();
    }
}

// Keeps the ids of the composites on the current read path while one is being read.
class GlyfReadingPathEntry {
public:
    GlyfReadingPathEntry(std::vector<std::int32_t> &path, std::int32_t id) : path_(path) { path_.push_back(id); }
    ~GlyfReadingPathEntry() { path_.pop_back(); }
    GlyfReadingPathEntry(const GlyfReadingPathEntry &) = delete;
    GlyfReadingPathEntry &operator=(const GlyfReadingPathEntry &) = delete;

private:
    std::vector<std::int32_t> &path_;
};

// The decimal glyph id a component read from a file is named by, or -1.
std::int32_t glyfDecimalId(const std::string &name, std::size_t count)
{
    if (name.empty() || name.size() > 5 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const std::size_t id = std::stoul(name);
    return id < count ? static_cast<std::int32_t>(id) : -1;
}

} // namespace

std::int16_t trueTypeReadShift(const bm::TrueTypeData &data)
{
    return static_cast<std::int16_t>(data.leftSideBearing - data.xMin);
}

tGlyf::tGlyf() { state = TableState::Created; }

tGlyf::~tGlyf() = default;

void tGlyf::read(const BinaryStream *stream)
{
    const BinaryStream &s = inputOf(stream);
    maxp = &loadedSibling<tMaxp>(*this, "maxp", kMaxpMissing);
    loca = &loadedSibling<tLoca>(*this, "loca", kLocaMissing);
    hmtx = &loadedSibling<tHmtx>(*this, "hmtx", kHmtxMissing);
    post = &loadedSibling<tPost>(*this, "post", kGlyfNeedsPost);
    for (bm::Glyph *g : glyphs)
        if (g)
            g->release();
    glyphs.assign(maxp->numGlyphs, nullptr);
    loadSource(s);
    // A simple glyph reads nothing but its own bytes, and a composite of simple glyphs
    // only glyphs already read: both are read on worker threads. The other composites,
    // which read their components, follow in order.
    readSideBySide(&tGlyf::isSimpleRecord);
    readSideBySide(&tGlyf::isCompositeOfReadSimpleGlyphs);
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(glyphs.size()); ++id)
        glyph(id);
    source_.clear();
    source_.shrink_to_fit();
    nameGlyphs();
    state = TableState::Loaded;
}

bool tGlyf::isSimpleRecord(std::int32_t id) const
{
    if (!loca || !hmtx || static_cast<std::size_t>(id) >= loca->entries.size())
        return false;
    const LocaEntry &entry = loca->entries[static_cast<std::size_t>(id)];
    if (entry.length == 0)
        return true;
    const std::uint64_t at = entry.offset;
    return at + 2 <= source_.size() && (source_[at] & 0x80) == 0; // numberOfContours >= 0
}

void tGlyf::readSideBySide(bool (tGlyf::*selected)(std::int32_t) const)
{
    // A glyph that fails here is left for the ordered pass, which reports the first failure
    // as a plain read would.
    bm::forEachRange(glyphs.size(), 64, [this, selected](std::size_t begin, std::size_t end) {
        for (std::size_t id = begin; id < end; ++id) {
            if (!(this->*selected)(static_cast<std::int32_t>(id)))
                continue;
            try {
                glyph(static_cast<std::int32_t>(id));
            } catch (const Exception &) {
            }
        }
    });
}

bool tGlyf::isCompositeOfReadSimpleGlyphs(std::int32_t id) const
{
    if (glyphs[static_cast<std::size_t>(id)] || isSimpleRecord(id) || static_cast<std::size_t>(id) >= loca->entries.size())
        return false;
    const LocaEntry &entry = loca->entries[static_cast<std::size_t>(id)];
    if (std::uint64_t{entry.offset} + entry.length > source_.size())
        return false;
    const std::vector<std::uint16_t> components = sourceComponentIds(source_.data() + entry.offset, entry.length);
    return !components.empty() && std::all_of(components.begin(), components.end(), [this](std::uint16_t component) {
        // Only then is its entry read: entries of composites are being filled meanwhile.
        return component < glyphs.size() && isSimpleRecord(component) && glyphs[component];
    });
}

void tGlyf::loadSource(const BinaryStream &s)
{
    s.seek(offset);
    requireTableBytes(*this, s, length);
    source_.resize(length);
    s.in->read(reinterpret_cast<char *>(source_.data()), static_cast<std::streamsize>(length));
    if (s.in->gcount() != static_cast<std::streamsize>(length))
        throw Exception{kReadError};
}

bm::Glyph *tGlyf::glyph(std::int32_t id)
{
    ReadingPath path;
    return glyphOnPath(id, path);
}

bm::Glyph *tGlyf::glyphOnPath(std::int32_t id, ReadingPath &path)
{
    if (id < 0 || static_cast<std::size_t>(id) >= glyphs.size())
        throw Exception{kGlyphIndexOutOfRange};
    if (glyphs[id])
        return glyphs[id];
    if (!loca || !hmtx)
        throw Exception{kLocaMissing};
    if (source_.empty())
        loadSource(inputOf(nullptr));
    bm::Ref<bm::Glyph> g = bm::Ref<bm::Glyph>::adopt(new bm::Glyph());
    g->index = id;
    bm::TrueTypeData &data = *g->ttDataCreate();
    if (static_cast<std::size_t>(id) < hmtx->records.size()) {
        g->setAdvanceWidth(hmtx->records[id].advance);
        data.advanceWidth = hmtx->records[id].advance;
        data.leftSideBearing = hmtx->records[id].leftSideBearing;
    }
    readGlyphBody(*g, id, path);
    data.state = bm::sValid;
    glyphs[id] = g.detach();
    return glyphs[id];
}

void tGlyf::readGlyphBody(bm::Glyph &glyph, std::int32_t id, ReadingPath &path)
{
    if (static_cast<std::size_t>(id) >= loca->entries.size() || loca->entries[id].length == 0)
        return;
    const LocaEntry &entry = loca->entries[id];
    if (std::uint64_t{entry.offset} + entry.length > source_.size())
        throw Exception{kReadError};
    ByteCursor bytes(source_.data() + entry.offset, entry.length);
    bm::TrueTypeData &data = *glyph.ttData();
    const std::int16_t contours = bytes.i16();
    data.xMin = bytes.i16();
    data.yMin = bytes.i16();
    data.xMax = bytes.i16();
    data.yMax = bytes.i16();
    if (contours >= 0) {
        readSimpleGlyph(bytes, data, static_cast<std::size_t>(contours));
    } else {
        const GlyfReadingPathEntry onPath(path, id);
        readComposite(bytes, glyph, path);
    }
    // Kept without the padding after what was read.
    keepGlyfSourceRecord(glyph, data, source_.data() + entry.offset, bytes.position());
}

void tGlyf::readComposite(ByteCursor &bytes, bm::Glyph &glyph, ReadingPath &path)
{
    bm::TrueTypeData &data = *glyph.ttData();
    std::vector<bm::Point> compositePoints; // the transformed points of the components so far
    std::uint16_t flags = 0;
    bool metricsFromComponent = false;
    std::int16_t componentShift = 0;
    do {
        flags = bytes.u16();
        const std::uint16_t id = bytes.u16();
        std::int32_t first = 0;
        std::int32_t second = 0;
        readComponentArguments(bytes, flags, first, second);
        bm::Matrix m;
        readComponentScale(bytes, flags, m);
        // A reference back into the read path, or one nested too deep, can draw nothing.
        const bool closesCycle = std::find(path.begin(), path.end(), id) != path.end();
        if (closesCycle || path.size() >= static_cast<std::size_t>(bm::kComponentDepthLimit))
            continue;
        const bm::Glyph &base = *glyphOnPath(id, path);
        const bm::TrueTypeData &baseData = *base.ttData();
        if (flags & ARGS_ARE_XY_VALUES) {
            // The base's points were moved when read: the offset moves back by as much.
            const double shift = trueTypeReadShift(baseData);
            m.dx = first - m.m11 * shift;
            m.dy = second - m.m12 * shift;
        } else if (static_cast<std::size_t>(first) < compositePoints.size()
                   && static_cast<std::size_t>(second) < baseData.points.size()) {
            const bm::TrueTypePoint &matched = baseData.points[second];
            m.dx = compositePoints[first].x - matched.x;
            m.dy = compositePoints[first].y - matched.y;
        }
        for (const bm::TrueTypePoint &p : baseData.points)
            compositePoints.push_back(m.map(bm::Point(p.x, p.y)));
        bm::Component component;
        component.name = base.name.empty() ? std::to_string(id) : base.name;
        component.matrix = m;
        glyph.components.push_back(component);
        if (flags & USE_MY_METRICS) {
            metricsFromComponent = true;
            componentShift = trueTypeReadShift(baseData);
        }
    } while (flags & MORE_COMPONENTS);
    // Renderers place a composite by the metrics of the component that gives them, else by
    // its own bearing and box; it moves by as much as a simple glyph would.
    if (metricsFromComponent)
        data.leftSideBearing = static_cast<std::int16_t>(std::clamp(data.xMin + componentShift, -32768, 32767));
    const std::int16_t shift = trueTypeReadShift(data);
    for (bm::Component &component : glyph.components)
        component.matrix.dx += shift;
    if (flags & WE_HAVE_INSTRUCTIONS) {
        const std::uint16_t count = bytes.u16();
        if (count >= 1 && count <= 65534)
            data.instructions = readGlyfBytes(bytes, count);
    }
}

void tGlyf::nameGlyphs()
{
    for (std::size_t id = 0; id < glyphs.size(); ++id) {
        try {
            glyphs[id]->setName(post->glyphName(static_cast<std::int32_t>(id)));
        } catch (const Exception &) {
            break; // the first glyph post cannot name ends the naming
        }
    }
    rebuildNameIndex();
    // Components were read before any glyph had a name: they take the names that lead
    // back to the same glyph.
    for (bm::Glyph *g : glyphs) {
        for (bm::Component &component : g->components) {
            const std::int32_t id = glyfDecimalId(component.name, glyphs.size());
            if (id >= 0 && !glyphs[id]->name.empty() && glyphIdOfName(glyphs[id]->name) == id)
                component.name = glyphs[id]->name;
        }
    }
}

void tGlyf::rebuildNameIndex()
{
    nameIndex.clear();
    for (std::size_t id = 0; id < glyphs.size(); ++id)
        if (glyphs[id] && !glyphs[id]->name.empty())
            nameIndex[glyphs[id]->name] = static_cast<std::int32_t>(id);
}

std::int32_t tGlyf::glyphIdOfName(const std::string &name) const
{
    const auto found = nameIndex.find(name);
    if (found != nameIndex.end())
        return found->second;
    return glyfDecimalId(name, glyphs.size());
}

} // namespace ot
