#include "brelmark/sfnt/tables/glyf/Glyf.h"
#include "brelmark/sfnt/tables/glyf/GlyfSourceRecord.h"

#include "brelmark/sfnt/tables/glyf/OutlineCodes.h"
#include "brelmark/sfnt/tables/metrics/MetricsCodes.h"

#include "GlyfTestFont.h"

#include <gtest/gtest.h>

namespace {

using glyftest::addComponent;
using glyftest::ByteBuilder;
using glyftest::Bytes;
using glyftest::GlyfFont;
using glyftest::newTrueTypeGlyph;
using glyftest::tagOf;
using glyftest::thrownCode;

// Glyph 0: one contour of three points, file x 40, 140, 90 and y 0, 0, 100, box
// (40, 0)-(140, 100), one instruction byte. Flags 0x01 (x and y words), 0x33 (x +100 short,
// y unchanged), 0x27 (x -50 short, y +100 short). 25 bytes, padded to 28.
const Bytes kSimpleGlyph = {0x00, 0x01, 0x00, 0x28, 0x00, 0x00, 0x00, 0x8C, 0x00, 0x64, 0x00, 0x02, 0x00,
                            0x01, 0xB0, 0x01, 0x33, 0x27, 0x00, 0x28, 0x64, 0x32, 0x00, 0x00, 0x64};

Bytes composite(const Bytes &components)
{
    ByteBuilder b;
    b.u16(0xFFFF).u16(0).u16(0).u16(0).u16(0).append(components);
    while (b.bytes.size() % 4)
        b.u8(0);
    return b.bytes;
}

// Seven glyphs named by post 1.0: .notdef, NULL, CR, space, exclam, quotedbl, numbersign.
// Glyph 0 has left side bearing 50 against xMin 40: it reads 10 units to the right.
struct SampleFont {
    std::vector<std::uint32_t> offsets;
    std::unique_ptr<GlyfFont> font;

    SampleFont()
    {
        Bytes glyf = kSimpleGlyph;
        glyf.resize(28);
        std::vector<Bytes> glyphs = {
            {}, // NULL: empty
            // CR: glyph 0 at byte offsets (-1, 0), MORE_COMPONENTS; glyph 0 at word offsets
            // (300, 0) scaled by 0.5 (F2Dot14 0x2000).
            composite({0x00, 0x22, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x01, 0x2C, 0x00, 0x00, 0x20, 0x00}),
            // space: glyph 0 at (0, 0), then glyph 0 again matching its point 0 to the
            // composite's point 2 (point numbers, no ARGS_ARE_XY_VALUES).
            composite({0x00, 0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00}),
            composite({0x00, 0x02, 0x00, 0x05, 0x00, 0x00}),                                     // exclam -> quotedbl
            composite({0x00, 0x22, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}), // quotedbl -> exclam, .notdef
            composite({0x00, 0x02, 0x00, 0x06, 0x00, 0x00}),                                     // numbersign -> itself
        };
        offsets = {0, 28};
        for (const Bytes &g : glyphs) {
            glyf.insert(glyf.end(), g.begin(), g.end());
            offsets.push_back(static_cast<std::uint32_t>(glyf.size()));
        }
        std::vector<ot::HorizontalMetric> metrics(7);
        metrics[0] = {200, 50, 0};
        font = std::make_unique<GlyfFont>(glyf, offsets, metrics);
    }
};

std::vector<std::string> componentNames(const bm::Glyph &glyph)
{
    std::vector<std::string> names;
    for (const bm::Component &c : glyph.components)
        names.push_back(c.name);
    return names;
}

TEST(GlyfRead, SimpleGlyphIsShiftedToItsLeftSideBearing)
{
    SampleFont sample;
    ot::tGlyf &glyf = sample.font->read();
    const bm::Glyph &g = *glyf.glyphs[0];
    EXPECT_EQ(g.name, ".notdef");
    EXPECT_EQ(g.defaultWidth, 200);
    const bm::TrueTypeData &data = *g.ttData();
    EXPECT_EQ(data.state, bm::sValid);
    EXPECT_EQ(data.endpoint, (std::vector<std::uint16_t>{2}));
    EXPECT_EQ(data.instructions, (std::vector<std::uint8_t>{0xB0}));
    // File x 40, 140, 90 moved by bearing 50 - xMin 40.
    std::vector<int> xs;
    for (const bm::TrueTypePoint &p : data.points)
        xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<int>{50, 150, 100}));
    EXPECT_EQ(data.points[2].y, 100);
    EXPECT_EQ(data.xMin, 40);
}

TEST(GlyfRead, EmptyGlyphIsValidWithoutPoints)
{
    SampleFont sample;
    const bm::Glyph &g = *sample.font->read().glyphs[1];
    EXPECT_EQ(g.name, ".null");
    EXPECT_EQ(g.ttData()->state, bm::sValid);
    EXPECT_TRUE(g.ttData()->points.empty());
}

TEST(GlyfRead, ComponentsTakeTheBaseNamesAndOffsetsInTheShiftedFrame)
{
    SampleFont sample;
    const bm::Glyph &g = *sample.font->read().glyphs[2];
    ASSERT_EQ(componentNames(g), (std::vector<std::string>{".notdef", ".notdef"}));
    // The base moved 10 to the right when read, so each offset moves back by the mapped
    // shift: -1 - 10 = -11; 300 - 0.5 * 10 = 295.
    EXPECT_EQ(g.components.front().matrix, bm::Matrix(1, 0, 0, 1, -11, 0));
    EXPECT_EQ(g.components.back().matrix, bm::Matrix(0.5, 0, 0, 0.5, 295, 0));
}

TEST(GlyfRead, PointMatchedComponentIsPlacedByTheTwoPoints)
{
    SampleFont sample;
    const bm::Glyph &g = *sample.font->read().glyphs[3];
    ASSERT_EQ(g.components.size(), 2u);
    // The first copy sits at -10 (offset 0 minus the shift): its point 2 is (100 - 10, 100).
    // The second copy's point 0, (50, 0), lands there: offset (40, 100).
    EXPECT_EQ(g.components.back().matrix, bm::Matrix(1, 0, 0, 1, 40, 100));
}

TEST(GlyfRead, CyclicCompositesEndWithoutTheReferenceThatClosesTheCycle)
{
    SampleFont sample;
    ot::tGlyf &glyf = sample.font->read();
    // exclam is read first and pulls in quotedbl, whose reference back to exclam closes
    // the cycle; numbersign refers to itself.
    EXPECT_EQ(componentNames(*glyf.glyphs[4]), (std::vector<std::string>{"quotedbl"}));
    EXPECT_EQ(componentNames(*glyf.glyphs[5]), (std::vector<std::string>{".notdef"}));
    EXPECT_TRUE(glyf.glyphs[6]->components.empty());
}

TEST(GlyfRead, MissingSiblingsAndBadRangesFail)
{
    {
        SampleFont sample;
        sample.font->file.removeTable(tagOf("post"));
        EXPECT_EQ(thrownCode([&] { sample.font->read(); }), ot::kGlyfNeedsPost);
    }
    {
        SampleFont sample;
        sample.font->file.removeTable(tagOf("hmtx"));
        EXPECT_EQ(thrownCode([&] { sample.font->read(); }), ot::kHmtxMissing);
    }
    {
        // A loca entry that runs past the end of glyf.
        SampleFont sample;
        sample.font->loca().entries[6].length = 100;
        EXPECT_EQ(thrownCode([&] { sample.font->read(); }), ot::kReadError);
    }
    {
        SampleFont sample;
        ot::tGlyf &glyf = sample.font->read();
        EXPECT_EQ(thrownCode([&] { glyf.glyph(7); }), ot::kGlyphIndexOutOfRange);
    }
}

// Glyph 0 as the sample holds it, padded, followed by CR with the given components.
Bytes glyphZeroAndCr(const Bytes &crComponents)
{
    Bytes expected = kSimpleGlyph;
    expected.resize(28);
    const Bytes cr = composite(crComponents);
    expected.insert(expected.end(), cr.begin(), cr.end());
    return expected;
}

Bytes firstBytes(const Bytes &bytes, std::size_t count)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size())));
}

TEST(GlyfWrite, ReadGlyphsWriteBackToTheirBytes)
{
    SampleFont sample;
    sample.font->read();
    const Bytes out = sample.font->written();
    // Glyph 0 goes back to the file's frame, and CR, unchanged, keeps its record and flags.
    const Bytes expected =
        glyphZeroAndCr({0x00, 0x22, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x01, 0x2C, 0x00, 0x00, 0x20, 0x00});
    EXPECT_EQ(firstBytes(out, expected.size()), expected);
    const ot::tLoca &loca = sample.font->loca();
    ASSERT_EQ(loca.entries.size(), 8u);
    EXPECT_EQ(loca.entries[1].offset, 28u);
    EXPECT_EQ(loca.entries[1].length, 0u); // the empty glyph writes nothing
    EXPECT_EQ(loca.entries[2].length, 28u);
    EXPECT_EQ(loca.entries.back().offset, out.size());
    EXPECT_TRUE(loca.shortFormat);
}

TEST(GlyfWrite, ChangedGlyphsAreEncodedAnew)
{
    // CR encoded by the writer: 0x1022 (UNSCALED_COMPONENT_OFFSET, ARGS_ARE_XY_VALUES,
    // MORE_COMPONENTS) with bytes dx, 0, then 0x100B (words 300, 0 and WE_HAVE_A_SCALE 0.5).
    const auto encodedCr = [](std::uint8_t dx) {
        return glyphZeroAndCr({0x10, 0x22, 0x00, 0x00, dx, 0x00, 0x10, 0x0B, 0x00, 0x00, 0x01, 0x2C, 0x00, 0x00, 0x20, 0x00});
    };
    {
        // A component moved: CR is encoded, glyph 0 stays as read.
        SampleFont sample;
        ot::tGlyf &glyf = sample.font->read();
        glyf.glyphs[2]->components.front().matrix.dx -= 1;
        const Bytes expected = encodedCr(0xFE);
        EXPECT_EQ(firstBytes(sample.font->written(), expected.size()), expected);
    }
    {
        // Glyph 0 made anew: it is encoded (into the bytes the sample holds), and CR, which
        // draws it, with it.
        SampleFont sample;
        ot::tGlyf &glyf = sample.font->read();
        glyf.glyphs[0]->ttData()->sourceRecord.clear(); // made anew, as an edit does
        const Bytes expected = encodedCr(0xFF);
        EXPECT_EQ(firstBytes(sample.font->written(), expected.size()), expected);
    }
}

// A container with maxp and head made in memory and glyf records set by hand.
struct RecordFont {
    std::ostringstream sink;
    ot::FontFile file{static_cast<std::ostream *>(&sink)};
    ot::tGlyf &glyf = static_cast<ot::tGlyf &>(*file.createAndAddTable(tagOf("glyf")));

    RecordFont()
    {
        file.createAndAddTable(tagOf("maxp"));
        file.createAndAddTable(tagOf("head"));
        file.createAndAddTable(tagOf("loca"));
    }
    ot::tMaxp &maxp() { return static_cast<ot::tMaxp &>(*file.table(tagOf("maxp"), false)); }
    ot::tHead &head() { return static_cast<ot::tHead &>(*file.table(tagOf("head"), false)); }
    ot::tLoca &loca() { return static_cast<ot::tLoca &>(*file.table(tagOf("loca"), false)); }

    // A simple glyph with one contour whose box is the given one.
    bm::Glyph *box(const std::string &name, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
    {
        bm::Glyph *g = newTrueTypeGlyph(name);
        bm::TrueTypeData &data = *g->ttData();
        data.points = {{x1, y1, 1}, {x2, y1, 1}, {x2, y2, 1}, {x1, y2, 1}};
        data.endpoint = {3};
        data.xMin = data.leftSideBearing = x1;
        data.yMin = y1;
        data.xMax = x2;
        data.yMax = y2;
        glyf.glyphs.push_back(g);
        return g;
    }
    bm::Glyph *composite(const std::string &name, const std::vector<std::pair<std::string, bm::Matrix>> &components)
    {
        bm::Glyph *g = newTrueTypeGlyph(name);
        for (const auto &[base, m] : components)
            addComponent(*g, base, m);
        glyf.glyphs.push_back(g);
        return g;
    }

    Bytes written()
    {
        std::ostringstream out;
        const ot::BinaryStream stream(&out);
        glyf.write(&stream);
        return glyftest::outputBytes(out);
    }
};

TEST(GlyfWrite, OnlyDegenerateComponentsAreLeftOut)
{
    RecordFont font;
    font.box("a", 0, 0, 100, 100);
    // At (-1, 0) the identity maps (1, 0) onto the origin, yet it draws the whole glyph:
    // it is kept. The collapsed matrix draws nothing: left out, so the first component is
    // the last one written (no MORE_COMPONENTS).
    font.composite("c", {{"a", bm::Matrix(1, 0, 0, 1, -1, 0)}, {"a", bm::Matrix(0, 0, 0, 0, 5, 5)}});
    font.glyf.prepare();
    const Bytes out = font.written();
    // Glyph "a": 10 + 2 + 2 + flags 4 + x 2 + y 2 = 22 bytes, padded to 24.
    const ot::tLoca &loca = font.loca();
    ASSERT_EQ(loca.entries[1].offset, 24u);
    // Box (-1, 0)-(99, 100) from prepare; flags 0x1002, glyph 0, bytes -1 and 0.
    const Bytes expected = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x63, 0x00, 0x64,
                            0x10, 0x02, 0x00, 0x00, 0xFF, 0x00};
    EXPECT_EQ(Bytes(out.begin() + 24, out.begin() + 24 + 16), expected);
    EXPECT_TRUE(ot::isDegenerateComponent(bm::Matrix(2, 4, 1, 2, 0, 0)));  // det 2*2 - 4*1 = 0
    EXPECT_FALSE(ot::isDegenerateComponent(bm::Matrix(0, 1, -1, 0, 0, 0))); // a rotation
}

TEST(GlyfWrite, UnknownComponentNameFails)
{
    RecordFont font;
    font.composite("c", {{"missing", bm::Matrix()}});
    font.glyf.prepare();
    EXPECT_EQ(thrownCode([&] { font.written(); }), ot::kGlyphIndexOutOfRange);
}

TEST(GlyfWrite, RecordWithoutTrueTypeDataFails)
{
    RecordFont font;
    font.glyf.glyphs.push_back(new bm::Glyph("plain"));
    EXPECT_EQ(thrownCode([&] { font.written(); }), ot::kNoTrueTypeData);
}

TEST(GlyfWrite, ComponentFlagsFollowTheMatrix)
{
    RecordFont font;
    bm::Glyph *plain = font.composite("c", {});
    bm::Glyph *hinted = font.composite("h", {});
    hinted->ttData()->instructions = {0xB0};
    constexpr std::uint16_t base = ot::ARGS_ARE_XY_VALUES | ot::UNSCALED_COMPONENT_OFFSET;
    struct Case {
        bm::Matrix m;
        std::size_t remaining;
        const bm::Glyph *glyph;
        std::uint16_t flags;
    };
    const std::vector<Case> cases = {
        {bm::Matrix(1, 0, 0, 1, 127, -127), 1, plain, base},
        {bm::Matrix(1, 0, 0, 1, 128, 0), 1, plain, base | ot::ARG_1_AND_2_ARE_WORDS},
        {bm::Matrix(1, 0, 0, 1, 0, -128), 1, plain, base | ot::ARG_1_AND_2_ARE_WORDS},
        {bm::Matrix(0.5, 0, 0, 0.5, 0, 0), 1, plain, base | ot::WE_HAVE_A_SCALE},
        {bm::Matrix(1, 0, 0, -1, 0, 0), 1, plain, base | ot::WE_HAVE_AN_X_AND_Y_SCALE},
        {bm::Matrix(1, 0, 0.2, 1, 0, 0), 1, plain, base | ot::WE_HAVE_A_TWO_BY_TWO},
        {bm::Matrix(), 2, hinted, base | ot::MORE_COMPONENTS},
        {bm::Matrix(), 1, hinted, base | ot::WE_HAVE_INSTRUCTIONS},
    };
    for (const Case &c : cases)
        EXPECT_EQ(font.glyf.componentFlags(c.remaining, *c.glyph, c.m), c.flags) << c.m.dx << " " << c.m.m22;
}

TEST(GlyfWrite, LocaFormatFollowsTheTableLength)
{
    // A one-point glyph is 15 bytes plus its instructions: 65521 of them make 65536 bytes,
    // 65517 make 65532. Two glyphs: 0x1FFFC bytes keep short offsets, 0x20000 need long ones.
    for (const auto &[second, shortFormat] : {std::pair{65517, true}, std::pair{65521, false}}) {
        RecordFont font;
        for (const int instructions : {65521, second}) {
            bm::Glyph *g = newTrueTypeGlyph("g" + std::to_string(instructions));
            g->ttData()->points = {{0, 0, 0x31}};
            g->ttData()->endpoint = {0};
            g->ttData()->instructions.assign(static_cast<std::size_t>(instructions), 0);
            font.glyf.glyphs.push_back(g);
        }
        const Bytes out = font.written();
        EXPECT_EQ(out.size(), shortFormat ? 0x1FFFCu : 0x20000u);
        EXPECT_EQ(font.loca().shortFormat, shortFormat);
    }
}

TEST(GlyfPrepare, CompositeStatisticsWalkTheComponentTree)
{
    RecordFont font;
    font.maxp().maxPoints = 2; // raised, never lowered
    font.box("a", 10, 0, 110, 200);
    font.box("b", 0, 0, 50, 50);
    // mid: a, and b mirrored at x 300 (its box becomes 250..300).
    font.composite("mid", {{"a", bm::Matrix()}, {"b", bm::Matrix(-1, 0, 0, 1, 300, 0)}});
    // top: mid twice (two levels below it), and an unknown name that adds nothing.
    bm::Glyph *top = font.composite("top", {{"mid", bm::Matrix()}, {"mid", bm::Matrix(1, 0, 0, 1, 0, 500)}, {"zzz", bm::Matrix()}});
    font.glyf.prepare();
    const ot::tMaxp &maxp = font.maxp();
    EXPECT_EQ(maxp.numGlyphs, 4);
    EXPECT_EQ(maxp.maxPoints, 4);
    EXPECT_EQ(maxp.maxContours, 1);
    EXPECT_EQ(maxp.maxComponentElements, 3); // unknown names still count here
    EXPECT_EQ(maxp.maxComponentDepth, 2);
    EXPECT_EQ(maxp.maxCompositePoints, 16);  // (4 + 4) per mid, twice
    EXPECT_EQ(maxp.maxCompositeContours, 4);
    // top's box: a at y 0..200 and 500..700, mirrored b reaching x 300.
    const bm::TrueTypeData &data = *top->ttData();
    EXPECT_EQ((std::vector<int>{data.xMin, data.yMin, data.xMax, data.yMax}), (std::vector<int>{10, 0, 300, 700}));
    // head: every valid glyph's box united with the origin: 0, 0 .. 300, 700.
    EXPECT_EQ((std::vector<int>{font.head().xMin, font.head().yMin, font.head().xMax, font.head().yMax}),
              (std::vector<int>{0, 0, 300, 700}));
    EXPECT_EQ(font.glyf.glyphIdOfName("mid"), 2);
    EXPECT_EQ(font.glyf.glyphIdOfName("zzz"), -1);
}

TEST(GlyfPrepare, CyclicRecordsEndTheWalk)
{
    RecordFont font;
    font.box("a", 0, 0, 10, 10);
    font.composite("x", {{"y", bm::Matrix()}, {"a", bm::Matrix()}});
    font.composite("y", {{"x", bm::Matrix()}});
    font.composite("z", {{"z", bm::Matrix()}});
    font.glyf.prepare();
    // x -> y -> (x closes the cycle); x -> a: two levels.
    EXPECT_EQ(font.maxp().maxComponentDepth, 2);
    EXPECT_EQ(font.maxp().maxCompositePoints, 4);
}

TEST(GlyfPrepare, PointFlagsAreRecomputed)
{
    RecordFont font;
    bm::Glyph *g = font.box("a", 0, 0, 100, 100);
    for (bm::TrueTypePoint &p : g->ttData()->points)
        p.flag = 0xC1; // stale bits 6 and 7, no encoding bits
    font.glyf.prepare();
    // (0,0) from the origin: 0x31; +100 x short: 0x33; +100 y short: 0x35; -100 x: 0x23.
    std::vector<int> flags;
    for (const bm::TrueTypePoint &p : g->ttData()->points)
        flags.push_back(p.flag);
    EXPECT_EQ(flags, (std::vector<int>{0x31, 0x33, 0x35, 0x23}));
}

} // namespace

namespace {

struct StrippingCase {
    const char *what;
    Bytes record;
    Bytes expected;
};

TEST(GlyfSourceRecord, InstructionsAreStrippedFromKeptRecords)
{
    // Glyph 0 without its one instruction byte: length 0, the points follow at once.
    Bytes simple = kSimpleGlyph;
    Bytes simpleStripped = kSimpleGlyph;
    simpleStripped[13] = 0x00;
    simpleStripped.erase(simpleStripped.begin() + 14);
    const Bytes header = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto withHeader = [&header](const Bytes &body) {
        Bytes record = header;
        record.insert(record.end(), body.begin(), body.end());
        return record;
    };
    const std::vector<StrippingCase> cases = {
        {"simple glyph", simple, simpleStripped},
        {"composite with instructions",
         withHeader({0x00, 0x22, 0x00, 0x00, 0xFF, 0x00, 0x01, 0x0B, 0x00, 0x00, 0x01, 0x2C, 0x00, 0x00, 0x20, 0x00,
                     0x00, 0x02, 0xB0, 0x01}),
         withHeader({0x00, 0x22, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x01, 0x2C, 0x00, 0x00, 0x20, 0x00})},
        {"composite without", withHeader({0x00, 0x02, 0x00, 0x05, 0x00, 0x00}), withHeader({0x00, 0x02, 0x00, 0x05, 0x00, 0x00})},
        {"composite cut short", withHeader({0x00, 0x22, 0x00, 0x00}), withHeader({0x00, 0x22, 0x00, 0x00})},
        {"simple glyph cut short", Bytes(simple.begin(), simple.begin() + 13), Bytes(simple.begin(), simple.begin() + 13)},
    };
    for (const StrippingCase &c : cases)
        EXPECT_EQ(ot::withoutInstructions(c.record), c.expected) << c.what;
}

TEST(GlyfSourceRecord, ComponentIdsAreFoundAndRenumbered)
{
    const Bytes record = composite({0x00, 0x22, 0x00, 0x07, 0xFF, 0x00, 0x00, 0x0B, 0x00, 0x09, 0x01, 0x2C, 0x00, 0x00, 0x20, 0x00});
    EXPECT_EQ(ot::sourceComponentIds(record), (std::vector<std::uint16_t>{7, 9}));
    const Bytes renumbered = ot::withComponentIds(record, {0x0102, 3});
    EXPECT_EQ(ot::sourceComponentIds(renumbered), (std::vector<std::uint16_t>{0x0102, 3}));
    EXPECT_TRUE(ot::sourceComponentIds(Bytes(record.begin(), record.begin() + 16)).empty()); // cut short
    EXPECT_TRUE(ot::sourceComponentIds(kSimpleGlyph).empty());
}

} // namespace
