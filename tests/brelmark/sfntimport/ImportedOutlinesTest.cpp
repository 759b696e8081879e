#include "ParserTestSupport.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/records/Layer.h"
#include "brelmark/records/Shape.h"

#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// FreeType rounds the points of scaled components to whole units.
constexpr double kScaledComponentTolerance = 1.0;
constexpr double kExactTolerance = 1e-9;
// The URW fonts are not in Debian's usual font folders.
constexpr const char *kNimbusRomanBold = "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Bold.otf";

struct OutlinePoint {
    bool onCurve = true;
    bm::Point point;
};
using OutlineCycle = std::vector<OutlinePoint>;

// With rounding, each point goes to whole units, as FreeType places scaled components.
OutlineCycle cycleOf(const bm::Contour &contour, bool rounding = false)
{
    OutlineCycle cycle;
    for (const bm::Node &node : contour.nodes) {
        const bm::Point p = rounding ? bm::Point(bm::roundHalfAway(node.point.x), bm::roundHalfAway(node.point.y))
                                     : node.point;
        cycle.push_back({node.kind < bm::bmOFFCURVE, p});
    }
    return cycle;
}

bool near(const bm::Point &a, const bm::Point &b, double tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Without the on-curve points that lie halfway between two off-curve neighbours: FreeType
// and the layer conversion may each make such points explicit or leave them implied.
OutlineCycle withoutImpliedPoints(const OutlineCycle &cycle, double tolerance)
{
    const std::size_t n = cycle.size();
    OutlineCycle kept;
    for (std::size_t i = 0; i < n; ++i) {
        const OutlinePoint &before = cycle[(i + n - 1) % n];
        const OutlinePoint &after = cycle[(i + 1) % n];
        const bool implied = n > 2 && cycle[i].onCurve && !before.onCurve && !after.onCurve &&
                             near(cycle[i].point, (before.point + after.point) / 2, tolerance);
        if (!implied)
            kept.push_back(cycle[i]);
    }
    return kept;
}

// The same points in the same cyclic order, from any start.
bool sameCycle(const OutlineCycle &a, const OutlineCycle &b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    const std::size_t n = a.size();
    for (std::size_t shift = 0; shift < std::max<std::size_t>(n, 1); ++shift) {
        std::size_t i = 0;
        while (i < n && a[(i + shift) % n].onCurve == b[i].onCurve && near(a[(i + shift) % n].point, b[i].point, tolerance))
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

std::string describe(const OutlineCycle &cycle)
{
    std::ostringstream text;
    for (const OutlinePoint &p : cycle)
        text << (p.onCurve ? " " : " ~") << p.point.x << ',' << p.point.y;
    return text.str();
}

bool scalesComponents(const bm::Glyph &glyph, const bm::GlyphsR &glyphs, int depth = 0)
{
    for (const bm::Component &c : glyph.components) {
        const bm::Matrix &m = c.matrix;
        if (m.m11 != 1 || m.m12 != 0 || m.m21 != 0 || m.m22 != 1)
            return true;
        if (const bm::Glyph *base = glyphs.find(c.name); base && depth < 10 && scalesComponents(*base, glyphs, depth + 1))
            return true;
    }
    return false;
}

// The active layer's contours, each placed by its shape's matrix.
std::vector<bm::Contour> activeContours(bm::Glyph &glyph)
{
    std::vector<bm::Contour> contours;
    if (const bm::Layer *layer = glyph.activeLayer())
        for (const bm::Shape &shape : layer->shapes)
            for (const bm::Contour &contour : shape.contours)
                contours.push_back(contour.transformedCopy(shape.matrix));
    return contours;
}

// The font imported with its outlines as stored (no conversion to cubic curves).
parsertest::ImportedFont importAsStored(const std::string &path)
{
    bm::Opt_OTImport options;
    options.convertCurves = false;
    return parsertest::ImportedFont(bmtest::fileBytes(path), options);
}

void expectOutlinesOfFreeType(const std::string &path)
{
    parsertest::ImportedFont imported = importAsStored(path);
    ASSERT_TRUE(imported.result);
    bm::Font &font = *imported.font;
    const bm::GlyphsR glyphs = font.glyphSet();
    std::map<std::int32_t, bm::Glyph *> byIndex;
    for (bm::Glyph *glyph : font.glyphs)
        byIndex[glyph->index] = glyph;

    const std::vector<bmtest::OutlineGlyph> reference = bmtest::loadOutlines(path);
    ASSERT_EQ(reference.size(), font.glyphs.size());
    int mismatches = 0;
    for (const bmtest::OutlineGlyph &expected : reference) {
        ASSERT_TRUE(byIndex.count(static_cast<std::int32_t>(expected.index)));
        bm::Glyph copy(*byIndex.at(static_cast<std::int32_t>(expected.index)));
        const bool scaled = scalesComponents(copy, glyphs);
        const double tolerance = scaled ? kScaledComponentTolerance : kExactTolerance;
        copy.decompose(glyphs);
        const std::vector<bm::Contour> got = activeContours(copy);
        std::vector<OutlineCycle> wanted;
        for (const bm::Contour &contour : expected.contours)
            if (contour.nodes.size() > 1) // the layer conversion drops one-point contours
                wanted.push_back(withoutImpliedPoints(cycleOf(contour), tolerance));
        if (got.size() != wanted.size()) {
            ADD_FAILURE() << copy.name << ": " << got.size() << " contours instead of " << wanted.size();
            if (++mismatches > 100000)
                return;
            continue;
        }
        for (std::size_t c = 0; c < wanted.size(); ++c) {
            const OutlineCycle cycle = withoutImpliedPoints(cycleOf(got[c], scaled), tolerance);
            if (!sameCycle(cycle, wanted[c], tolerance)) {
                ADD_FAILURE() << copy.name << " contour " << c << ":" << describe(cycle) << " instead of"
                              << describe(wanted[c]);
                if (++mismatches > 100000)
                    return;
            }
        }
    }
}

} // namespace

// Every imported glyph, composites decomposed, has FreeType's points and contours.
TEST(ImportedOutlines, EqualFreeTypes)
{
    // The condensed DejaVu places composites by the metrics of a component.
    for (const std::string &path : {bmtest::systemFont("DejaVuSans.ttf"), bmtest::systemFont("DejaVuSansCondensed.ttf"),
                                     bmtest::systemFont("NotoSans-Regular.ttf"), std::string(kNimbusRomanBold)}) {
        if (path.empty() || !std::ifstream(path)) {
            ADD_FAILURE() << "test font missing: " << path;
            continue;
        }
        SCOPED_TRACE(path);
        expectOutlinesOfFreeType(path);
    }
}

// Composites keep their components as named references at their offsets.
TEST(ImportedOutlines, DejaVuAacuteIsMadeOfAAndAcute)
{
    const std::string path = bmtest::dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    parsertest::ImportedFont imported = importAsStored(path);
    ASSERT_TRUE(imported.result);
    const bm::Glyph *aacute = imported.glyph("Aacute");
    ASSERT_NE(aacute, nullptr);
    ASSERT_EQ(aacute->components.size(), 2u);
    const bm::Component &base = aacute->components.front();
    const bm::Component &accent = aacute->components.back();
    EXPECT_EQ(base.name, "A");
    EXPECT_EQ(base.matrix.dx, 0);
    EXPECT_EQ(base.matrix.dy, 0);
    EXPECT_EQ(accent.name, "Acute");
    EXPECT_EQ(accent.matrix.dx, 1212);
    EXPECT_EQ(accent.matrix.dy, 373);
    const bm::BrelmarkData *data = aacute->bmData();
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->findLayer("Body", true), nullptr);
}
