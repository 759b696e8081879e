#include "FreeTypeGlyphs.h"

#include "brelmark/glyphs/BrelmarkData.h"

#include "RecordingTransfer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace bmtest {

namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// An open face, closed with its library.
struct OpenFace {
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library;
    std::unique_ptr<FT_FaceRec_, FaceCloser> face;
};

OpenFace openFace(const std::string &path)
{
    OpenFace open;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw std::runtime_error("FreeType does not start");
    open.library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face))
        throw std::runtime_error("FreeType cannot open " + path);
    open.face.reset(face);
    return open;
}

bm::TrueTypeData trueTypeOf(const FT_Outline &outline, FT_Pos advance)
{
    bm::TrueTypeData data;
    for (int i = 0; i < outline.n_points; ++i) {
        const bool on = FT_CURVE_TAG(outline.tags[i]) == FT_CURVE_TAG_ON;
        data.points.push_back({std::int16_t(outline.points[i].x), std::int16_t(outline.points[i].y),
                               std::uint8_t(on ? bm::ttOnCurve : 0)});
    }
    for (int c = 0; c < outline.n_contours; ++c)
        data.endpoint.push_back(std::uint16_t(outline.contours[c]));
    data.advanceWidth = std::uint16_t(advance);
    data.state = bm::sValid;
    data.updateBoundingBox();
    return data;
}

std::string glyphName(unsigned index) { return "g" + std::to_string(index); }

std::vector<FT_Byte> sfntTable(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length))
        return {};
    std::vector<FT_Byte> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

unsigned bigEndian(const std::vector<FT_Byte> &bytes, std::size_t at, int size)
{
    unsigned value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | bytes.at(at + std::size_t(i));
    return value;
}

// FreeType places a glyph so that its hmtx left side bearing, not its glyf xMin, is the
// distance from the origin: it moves the glyf points by (side bearing - xMin).
std::vector<double> freeTypeShifts(FT_Face face)
{
    const std::vector<FT_Byte> head = sfntTable(face, TTAG_head);
    const std::vector<FT_Byte> loca = sfntTable(face, TTAG_loca);
    const std::vector<FT_Byte> glyf = sfntTable(face, TTAG_glyf);
    const std::vector<FT_Byte> hhea = sfntTable(face, TTAG_hhea);
    const std::vector<FT_Byte> hmtx = sfntTable(face, TTAG_hmtx);
    const bool longOffsets = bigEndian(head, 50, 2) != 0;
    const std::size_t longMetrics = bigEndian(hhea, 34, 2);
    const auto offset = [&](std::size_t g) {
        return longOffsets ? std::size_t(bigEndian(loca, 4 * g, 4)) : std::size_t(bigEndian(loca, 2 * g, 2)) * 2;
    };
    const auto sideBearing = [&](std::size_t g) {
        const std::size_t at = g < longMetrics ? 4 * g + 2 : 4 * longMetrics + 2 * (g - longMetrics);
        return std::int16_t(bigEndian(hmtx, at, 2));
    };
    std::vector<double> shifts(std::size_t(face->num_glyphs), 0);
    for (std::size_t g = 0; g < shifts.size(); ++g)
        if (offset(g + 1) > offset(g))
            shifts[g] = sideBearing(g) - std::int16_t(bigEndian(glyf, offset(g) + 2, 2));
    return shifts;
}

bm::TrueTypeData shifted(bm::TrueTypeData data, double dx)
{
    for (bm::TrueTypePoint &p : data.points)
        p.x = std::int16_t(p.x - dx);
    data.updateBoundingBox();
    return data;
}

double fixedToDouble(FT_Fixed v) { return double(v) / 65536.0; }

} // namespace

std::vector<TrueTypeGlyph> loadTrueTypeGlyphs(const std::string &fontPath)
{
    OpenFace open = openFace(fontPath);
    FT_Face face = open.face.get();
    std::vector<TrueTypeGlyph> glyphs;
    for (FT_Long g = 0; g < face->num_glyphs; ++g) {
        if (FT_Load_Glyph(face, FT_UInt(g), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING))
            continue;
        glyphs.push_back({unsigned(g), trueTypeOf(face->glyph->outline, face->glyph->metrics.horiAdvance)});
    }
    return glyphs;
}

ComponentFont loadComponentFont(const std::string &fontPath)
{
    OpenFace open = openFace(fontPath);
    FT_Face face = open.face.get();
    ComponentFont font;
    const auto count = std::size_t(face->num_glyphs);
    font.depth.assign(count, 0);
    font.pointMatched.assign(count, false);
    font.freeTypeShift = freeTypeShifts(face);
    std::vector<std::vector<unsigned>> parts(count);
    for (std::size_t g = 0; g < count; ++g) {
        bm::Ref<bm::Glyph> glyph = bm::makeRef<bm::Glyph>(glyphName(unsigned(g)));
        font.index[glyph->name] = glyph.get();
        font.glyphs.push_back(glyph);
        if (FT_Load_Glyph(face, FT_UInt(g), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_RECURSE))
            continue;
        const FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_COMPOSITE) {
            auto data = bm::makeRef<bm::TrueTypeData>(
                shifted(trueTypeOf(slot->outline, slot->metrics.horiAdvance), font.freeTypeShift[g]));
            glyph->bmDataCreate()->setFromTrueType(data.get(), false, false);
            glyph->setData(data);
            continue;
        }
        for (FT_UInt s = 0; s < slot->num_subglyphs; ++s) {
            FT_Int part = 0;
            FT_UInt flags = 0;
            FT_Int arg1 = 0;
            FT_Int arg2 = 0;
            FT_Matrix t;
            FT_Get_SubGlyph_Info(slot, s, &part, &flags, &arg1, &arg2, &t);
            if (!(flags & FT_SUBGLYPH_FLAG_ARGS_ARE_XY_VALUES))
                font.pointMatched[g] = true;
            bm::Component component;
            component.name = glyphName(unsigned(part));
            component.matrix = bm::Matrix(fixedToDouble(t.xx), fixedToDouble(t.yx), fixedToDouble(t.xy),
                                          fixedToDouble(t.yy), arg1, arg2);
            glyph->components.push_back(component);
            parts[g].push_back(unsigned(part));
        }
    }
    const std::function<int(std::size_t)> depthOf = [&](std::size_t g) {
        if (parts[g].empty())
            return 0;
        if (font.depth[g] == 0)
            for (unsigned part : parts[g])
                font.depth[g] = std::max(font.depth[g], 1 + depthOf(part));
        return font.depth[g];
    };
    for (std::size_t g = 0; g < count; ++g) {
        depthOf(g);
        for (unsigned part : parts[g])
            font.pointMatched[g] = font.pointMatched[g] || font.pointMatched[part];
    }
    return font;
}

bool OutlineCollector::beginShape(const std::string &, int, bool)
{
    matrix_ = bm::Matrix();
    return true;
}

bool OutlineCollector::beginContour(int, int)
{
    contours.emplace_back();
    return true;
}

void OutlineCollector::curveTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p, int)
{
    add(false, c1);
    add(false, c2);
    add(true, p);
}

void OutlineCollector::add(bool onCurve, const bm::Point &p) { contours.back().push_back({onCurve, matrix_.map(p)}); }

OutlineContour outlineOf(const bm::Contour &contour)
{
    OutlineContour points;
    for (const bm::Node &n : contour.nodes)
        points.push_back({n.isOnCurve(), n.point});
    return points;
}

namespace {

bool nearPoint(const bm::Point &a, const bm::Point &b, double tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

} // namespace

OutlineContour withoutImpliedPoints(const OutlineContour &contour, double tolerance)
{
    const std::size_t n = contour.size();
    OutlineContour kept;
    for (std::size_t i = 0; i < n; ++i) {
        const OutlinePoint &before = contour[(i + n - 1) % n];
        const OutlinePoint &after = contour[(i + 1) % n];
        const bool implied = n > 2 && contour[i].onCurve && !before.onCurve && !after.onCurve
                             && nearPoint(contour[i].point, (before.point + after.point) / 2, tolerance);
        if (!implied)
            kept.push_back(contour[i]);
    }
    return kept;
}

bool sameCycle(const OutlineContour &a, const OutlineContour &b, double tolerance)
{
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    const auto equalAt = [&](std::size_t shift, std::size_t i) {
        const OutlinePoint &p = a[(i + shift) % n];
        return p.onCurve == b[i].onCurve && nearPoint(p.point, b[i].point, tolerance);
    };
    for (std::size_t shift = 0; shift < std::max<std::size_t>(n, 1); ++shift) {
        std::size_t i = 0;
        while (i < n && equalAt(shift, i))
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

std::string describe(const OutlineContour &contour)
{
    std::string text;
    for (const OutlinePoint &p : contour)
        text += (p.onCurve ? " on " : " off ") + pointText(p.point);
    return text;
}

} // namespace bmtest
