#include "brelmark/glyphs/TrueTypeData.h"

#include "GlyphFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct RawPoint {
    int x;
    int y;
    bool on;
};

bm::TrueTypeData trueTypeOf(const std::vector<RawPoint> &points, const std::vector<std::uint16_t> &ends)
{
    bm::TrueTypeData data;
    for (const RawPoint &p : points)
        data.points.push_back({std::int16_t(p.x), std::int16_t(p.y), std::uint8_t(p.on ? bm::ttOnCurve : 0)});
    data.endpoint = ends;
    data.state = bm::sValid;
    return data;
}

// Each contour as "M x,y L x,y Q x,y C x,y ..." by node kind.
std::vector<std::string> contourTexts(const bm::Layer &layer)
{
    static const char kKinds[] = "MLQC";
    std::vector<std::string> texts;
    for (const bm::Shape &shape : layer.shapes)
        for (const bm::Contour &contour : shape.contours) {
            std::string text;
            for (const bm::Node &n : contour.nodes) {
                if (!text.empty())
                    text += ' ';
                text += kKinds[n.kind];
                text += bmtest::pointText(n.point);
            }
            texts.push_back(text);
        }
    return texts;
}

} // namespace

TEST(TrueTypeData, FillLayer)
{
    const struct {
        const char *what;
        std::vector<RawPoint> points;
        std::vector<std::uint16_t> ends;
        bool splitRuns;
        bool cubicHandles;
        std::vector<std::string> contours;
    } cases[] = {
        {"a one-point contour is dropped",
         {{0, 0, true}, {9, 0, true}, {9, 9, true}, {50, 50, true}, {20, 0, true}, {29, 0, true}, {29, 9, true}},
         {2, 3, 6}, false, false,
         {"M0 0 L9 0 L9 9", "M20 0 L29 0 L29 9"}},
        {"three off-curve points, runs kept",
         {{0, 0, true}, {0, 90, false}, {90, 90, false}, {180, 90, false}, {180, 0, true}},
         {4}, false, false,
         {"M0 0 Q0 90 Q90 90 Q180 90 L180 0"}},
        // The third point of a run is preceded by the midpoint of the second and third.
        {"three off-curve points, runs split",
         {{0, 0, true}, {0, 90, false}, {90, 90, false}, {180, 90, false}, {180, 0, true}},
         {4}, true, false,
         {"M0 0 Q0 90 Q90 90 L135 90 Q180 90 L180 0"}},
        {"off-curve points as cubic handles",
         {{0, 0, true}, {0, 90, false}, {90, 90, false}, {90, 0, true}},
         {3}, false, true,
         {"M0 0 C0 90 C90 90 L90 0"}},
        // The midpoint of the last point (0, 100) and the first (0, 0) starts the contour.
        {"only off-curve points",
         {{0, 0, false}, {100, 0, false}, {100, 100, false}, {0, 100, false}},
         {3}, false, false,
         {"M0 50 Q0 0 Q100 0 Q100 100 Q0 100"}},
        {"starts off-curve, ends on-curve: the last point moves to the front",
         {{0, 100, false}, {100, 100, true}, {100, 0, true}, {0, 0, true}},
         {3}, false, false,
         {"M0 0 Q0 100 L100 100 L100 0"}},
        {"end indices going back are skipped",
         {{0, 0, true}, {9, 0, true}, {9, 9, true}, {20, 0, true}, {29, 0, true}, {29, 9, true}},
         {2, 1, 5}, false, false,
         {"M0 0 L9 0 L9 9", "M20 0 L29 0 L29 9"}},
        {"end indices past the points are skipped",
         {{0, 0, true}, {9, 0, true}, {9, 9, true}, {20, 0, true}},
         {2, 9}, false, false,
         {"M0 0 L9 0 L9 9"}},
    };
    for (const auto &c : cases) {
        bm::Layer layer("Body");
        layer.shapes.push_back(bmtest::boxShape(500, 500, 1, 1));
        trueTypeOf(c.points, c.ends).fillLayer(layer, c.splitRuns, c.cubicHandles);
        EXPECT_EQ(contourTexts(layer), c.contours) << c.what;
        EXPECT_LE(layer.shapes.size(), 1u) << c.what << ": earlier shapes are removed";
    }
}

TEST(TrueTypeData, StreamsContoursFromAnOnCurvePoint)
{
    bm::Glyph glyph("o");
    bm::Hint hint;
    hint.v = 10;
    hint.dv = 20;
    hint.horizontal = true;
    glyph.bmDataCreate()->bodyLayerStrict().hints.push_back(hint);

    bm::TrueTypeData data = trueTypeOf({// first and last off-curve, an on-curve point between
                                        {0, 100, false}, {100, 100, true}, {100, 0, true}, {0, 0, false},
                                        // only off-curve points
                                        {200, 0, false}, {300, 0, false}, {300, 100, false}, {200, 100, false}},
                                       {3, 7, 20});
    data.advanceWidth = 400;
    bmtest::GlyphRecorder pen;
    data.transferTo(pen, &glyph);
    const std::vector<std::string> expected = {
        "beginGlyph ttdata 1",
        "advance 400 0",
        "beginLayer 400 0 Body 10 1",
        "beginShape  2 false",
        "beginContour 0 -1",
        "moveTo 100 100 s0",
        "lineTo 100 0 s0",
        "offCurve 0 0 s0",
        "offCurve 0 100 s0",
        "closeContour",
        "endContour false",
        "beginContour 0 -1",
        "moveTo 200 50 s0", // between (200, 100) and (200, 0)
        "offCurve 200 0 s0",
        "offCurve 300 0 s0",
        "offCurve 300 100 s0",
        "offCurve 200 100 s0",
        "closeContour",
        "endContour false",
        "endShape",
        "hint 10 20 1",
        "endLayer",
        "endGlyph",
    };
    EXPECT_EQ(pen.calls, expected);

    bmtest::GlyphRecorder refusing;
    refusing.accept = false;
    data.transferTo(refusing, nullptr);
    EXPECT_EQ(refusing.calls, std::vector<std::string>{"beginGlyph ttdata 1"});
}

TEST(TrueTypeData, Boxes)
{
    bm::TrueTypeData data = trueTypeOf({{0, 0, true}, {100, 0, true}, {100, 100, true}}, {2});
    data.state = bm::sEmpty;
    data.updateBoundingBox();
    EXPECT_EQ(data.xMax, 100);
    const bm::GlyphsR none;
    EXPECT_TRUE(data.boundingBox(none, bm::Matrix(), false, false).empty) << "not valid";
    EXPECT_FALSE(data.hasBody(false));

    data.state = bm::sDecomposed;
    EXPECT_TRUE(data.hasBody(false));
    bmtest::expectBox(data.boundingBox(none, bm::Matrix::translation(5, 0), false, false), 5, 0, 105, 100);
    // Rotated by 45 degrees the corners (100, 0) and (0, 100) land at (+-50 sqrt 2, 50 sqrt 2)
    // and (100, 100) at (0, 100 sqrt 2): the box covers all four, not just the diagonal.
    const double h = std::sqrt(0.5);
    const double r = 50 * std::sqrt(2.0);
    bmtest::expectBox(data.boundingBox(none, bm::Matrix(h, h, -h, h, 0, 0), false, false), -r, 0, r, 2 * r);

    data.points.clear();
    data.updateBoundingBox();
    EXPECT_EQ(data.xMin, 32767);
    EXPECT_EQ(data.yMin, 32767);
    EXPECT_EQ(data.xMax, -32767);
    EXPECT_EQ(data.yMax, -32767);
}

TEST(TrueTypeData, ClearingAndConversion)
{
    bm::TrueTypeData data = trueTypeOf({{0, 0, true}, {100, 0, true}, {100, 100, true}}, {2});
    data.instructions = {1, 2};
    data.hdmx[12] = 7;
    data.yPels = 3;
    data.updateBoundingBox();

    bm::Ref<bm::BrelmarkData> first = data.getBrelmarkData();
    bm::Ref<bm::BrelmarkData> second = data.getBrelmarkData();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->refCount(), 1);
    ASSERT_EQ(first->layers.size(), 1u);
    EXPECT_EQ(contourTexts(first->layers.front()), std::vector<std::string>{"M0 0 L100 0 L100 100"});

    bm::TrueTypeData copy(data);
    copy.clearImports();
    EXPECT_TRUE(copy.instructions.empty());
    EXPECT_TRUE(copy.hdmx.empty());
    EXPECT_EQ(copy.yPels, 1);
    EXPECT_EQ(copy.points.size(), 3u);

    data.clear(false);
    EXPECT_EQ(data.state, bm::sEmpty);
    EXPECT_TRUE(data.points.empty());
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(data.yPels, 3);
    EXPECT_EQ(data.xMax, 100);
    data.clear(true);
    EXPECT_TRUE(data.hdmx.empty());
    EXPECT_EQ(data.xMax, 0);

    bm::BrelmarkData target;
    target.setFromTrueType(nullptr, false, false);
    EXPECT_TRUE(target.layers.empty());
}
