#include "brelmark/sfnt/tables/glyf/Glyf.h"

#include "GlyfTestFont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using glyftest::ByteBuilder;
using glyftest::Bytes;
using glyftest::GlyfFont;

// Glyph 0: one contour, file x 40, 140, 90 and y 0, 0, 100, box (40, 0)-(140, 100).
const Bytes kTriangle = {0x00, 0x01, 0x00, 0x28, 0x00, 0x00, 0x00, 0x8C, 0x00, 0x64, 0x00, 0x02, 0x00, 0x00,
                         0x01, 0x33, 0x27, 0x00, 0x28, 0x64, 0x32, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x00};

// A composite of one component given by word offsets, with the header box given.
Bytes oneComponent(int flags, int base, int dx, int dy, int xMin, int yMin, int xMax, int yMax)
{
    ByteBuilder b;
    b.u16(0xFFFF).u16(xMin).u16(yMin).u16(xMax).u16(yMax);
    b.u16(flags | ot::ARGS_ARE_XY_VALUES | ot::ARG_1_AND_2_ARE_WORDS).u16(base).u16(dx).u16(dy);
    return b.bytes;
}

// Renderers move a glyph by its bearing minus its xMin; a component flagged USE_MY_METRICS
// lends the composite its own bearing and box for that. Glyph 0 has bearing 50 against xMin
// 40, so it draws 10 to the right of the file: x 50, 150, 100.
struct PlacementFont {
    std::unique_ptr<GlyfFont> font;

    PlacementFont()
    {
        const std::vector<Bytes> glyphs = {
            kTriangle,
            // NULL: glyph 0 at (100, 0) with its metrics: drawn 10 right of 140, 240, 190.
            oneComponent(ot::USE_MY_METRICS, 0, 100, 0, 140, 0, 240, 100),
            // CR: glyph 0 at (100, 0), own bearing 145 against xMin 140: drawn 5 right.
            oneComponent(0, 0, 100, 0, 140, 0, 240, 100),
            // space: CR at (0, 50); a component is placed from its file points, and the
            // composite's own bearing equals its xMin: drawn at 140, 240, 190.
            oneComponent(0, 2, 0, 50, 140, 50, 240, 150),
            // exclam: CR at (0, 0) with CR's metrics: CR's distance, 5.
            oneComponent(ot::USE_MY_METRICS, 2, 0, 0, 140, 0, 240, 100),
        };
        Bytes glyf;
        std::vector<std::uint32_t> offsets = {0};
        for (const Bytes &g : glyphs) {
            glyf.insert(glyf.end(), g.begin(), g.end());
            offsets.push_back(static_cast<std::uint32_t>(glyf.size()));
        }
        const std::vector<ot::HorizontalMetric> metrics = {{200, 50, 0}, {300, 140, 0}, {300, 145, 0}, {300, 140, 0},
                                                           {300, 140, 0}};
        font = std::make_unique<GlyfFont>(glyf, offsets, metrics);
    }
};

// The points a glyph draws in memory, components flattened.
void addDrawnPoints(const ot::tGlyf &glyf, const bm::Glyph &glyph, const bm::Matrix &m, std::vector<bm::Point> &points)
{
    for (const bm::TrueTypePoint &p : glyph.ttData()->points)
        points.push_back(m.map(bm::Point(p.x, p.y)));
    for (const bm::Component &component : glyph.components)
        addDrawnPoints(glyf, *glyf.glyphs[glyf.glyphIdOfName(component.name)], component.matrix.multiplied(m), points);
}

// The drawn points as text: "x,y x,y ...".
std::string drawnPoints(const ot::tGlyf &glyf, int id)
{
    std::vector<bm::Point> points;
    addDrawnPoints(glyf, *glyf.glyphs[id], bm::Matrix(), points);
    std::string text;
    for (const bm::Point &p : points)
        text += (text.empty() ? "" : " ") + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    return text;
}

struct Placement {
    int id;
    std::string drawn;
    std::vector<int> box;       // of the points, where they draw
    std::vector<int> sourceBox; // in the record as read
};

const std::vector<Placement> kPlacements = {
    {1, "150,0 250,0 200,100", {150, 0, 250, 100}, {140, 0, 240, 100}},
    {2, "145,0 245,0 195,100", {145, 0, 245, 100}, {140, 0, 240, 100}},
    {3, "140,50 240,50 190,150", {140, 50, 240, 150}, {140, 50, 240, 150}},
    {4, "145,0 245,0 195,100", {145, 0, 245, 100}, {140, 0, 240, 100}},
};

TEST(GlyfCompositePlacement, ReadCompositesLieWhereTheyDraw)
{
    PlacementFont sample;
    const ot::tGlyf &glyf = sample.font->read();
    for (const Placement &c : kPlacements)
        EXPECT_EQ(drawnPoints(glyf, c.id), c.drawn) << c.id;
    // The bearing renderers use for NULL: its xMin 140 plus glyph 0's distance 10.
    EXPECT_EQ(glyf.glyphs[1]->ttData()->leftSideBearing, 150);
}

void expectWrittenPlacements(bool keptAsRead)
{
    PlacementFont sample;
    ot::tGlyf &glyf = sample.font->read();
    if (!keptAsRead)
        for (bm::Glyph *g : glyf.glyphs)
            g->ttData()->sourceRecord.clear();
    sample.font->head(); // prepare sets the font box there
    glyf.prepare();
    const Bytes written = sample.font->written();
    std::vector<std::uint32_t> offsets;
    for (const ot::LocaEntry &entry : sample.font->loca().entries)
        offsets.push_back(entry.offset);
    std::vector<ot::HorizontalMetric> metrics;
    for (const bm::Glyph *g : glyf.glyphs)
        metrics.push_back({g->ttData()->advanceWidth, g->ttData()->leftSideBearing, 0});
    GlyfFont again(written, offsets, metrics);
    const ot::tGlyf &reread = again.read();
    for (const Placement &c : kPlacements) {
        EXPECT_EQ(drawnPoints(reread, c.id), c.drawn) << c.id;
        const bm::TrueTypeData &data = *reread.glyphs[c.id]->ttData();
        EXPECT_EQ((std::vector<int>{data.xMin, data.yMin, data.xMax, data.yMax}), keptAsRead ? c.sourceBox : c.box)
            << c.id;
        if (!keptAsRead) {
            EXPECT_EQ(data.leftSideBearing, data.xMin) << c.id;
        }
    }
}


TEST(GlyfCompositePlacement, WrittenCompositesKeepTheirPlace)
{
    // Unchanged composites are written as read; those made anew (their records no longer
    // the source's) bound their points, with a bearing equal to xMin.
    for (const bool keptAsRead : {true, false}) {
        SCOPED_TRACE(keptAsRead ? "kept as read" : "made anew");
        expectWrittenPlacements(keptAsRead);
    }
}

} // namespace
