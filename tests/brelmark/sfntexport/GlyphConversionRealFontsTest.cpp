#include "GlyphConversionFixtures.h"

#include "FreeTypeOutlines.h"
#include "TestFonts.h"

#include "brelmark/geometry/curves/Curve.h"

#include <algorithm>
#include <cmath>

namespace bmtest {
namespace {

// The points the font stores, as FreeType reads them: quadratic contours of whole units.
std::string expectedPointsText(const std::vector<bm::Contour> &contours)
{
    bm::TrueTypeData record;
    for (const bm::Contour &c : contours) {
        if (c.nodes.size() < 2)
            continue;
        for (const bm::Node &n : c.nodes) {
            bm::TrueTypePoint p;
            p.x = static_cast<std::int16_t>(bm::roundHalfAway(n.point.x));
            p.y = static_cast<std::int16_t>(bm::roundHalfAway(n.point.y));
            p.flag = n.isOnCurve() ? bm::ttOnCurve : 0;
            record.points.push_back(p);
        }
        record.endpoint.push_back(static_cast<std::uint16_t>(record.points.size() - 1));
    }
    return pointsText(record);
}

using RealFontConversion = ConversionTest;

// Quadratic outlines of a real font pass through the conversion point for point.
TEST_F(RealFontConversion, QuadraticOutlinesKeepEveryPoint)
{
    const std::string path = dejaVuSans();
    if (path.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    const std::vector<OutlineGlyph> outlines = loadOutlines(path);
    ASSERT_GT(outlines.size(), 1000u);
    ot::GlyphConversion conversion(font, options);
    int converted = 0;
    for (const OutlineGlyph &outline : outlines) {
        bm::Shape shape;
        for (const bm::Contour &c : outline.contours)
            shape.addContour(c);
        bm::Glyph g("g");
        g.bmDataCreate()->bodyLayerStrict().shapes.push_back(shape);
        conversion.convertGlyph(g, false);
        const bm::TrueTypeData &r = *g.ttData();
        ASSERT_EQ(pointsText(r), expectedPointsText(outline.contours)) << "glyph " << outline.index;
        bm::Rect box;
        for (const bm::Contour &c : outline.contours)
            for (const bm::Node &n : c.nodes)
                if (c.nodes.size() >= 2) // single points (anchors) are not written
                    box.include(n.point);
        if (!r.endpoint.empty()) {
            EXPECT_EQ(r.xMin, bm::roundHalfAway(box.x1)) << "glyph " << outline.index;
            EXPECT_EQ(r.yMax, bm::roundHalfAway(box.y2)) << "glyph " << outline.index;
        }
        converted += r.endpoint.empty() ? 0 : 1;
    }
    EXPECT_GT(converted, 1000);
}

// The source outline as a dense polyline per contour (cubics and lines).
std::vector<std::vector<bm::Point>> densePolylines(const std::vector<bm::Contour> &contours)
{
    std::vector<std::vector<bm::Point>> lines;
    for (const bm::Contour &c : contours) {
        const std::vector<bm::Node> nodes(c.nodes.begin(), c.nodes.end());
        std::vector<bm::Point> line{nodes.front().point};
        for (std::size_t i = 1; i <= nodes.size(); ++i) {
            const bm::Node &n = nodes[i % nodes.size()];
            if (n.kind == bm::bmCURVE)
                continue;
            if (nodes[i - 1].kind == bm::bmCURVE) {
                const bm::Curve curve(line.back(), nodes[i - 2].point, nodes[i - 1].point, n.point);
                for (int k = 1; k <= 200; ++k)
                    line.push_back(curve.pointAt(k / 200.0));
            } else {
                line.push_back(n.point);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

double distanceToSegment(const bm::Point &p, const bm::Point &a, const bm::Point &b)
{
    const bm::Point d = b - a;
    const double length = bm::squaredLength(d);
    const double t = length > 0 ? std::clamp(bm::dot(p - a, d) / length, 0.0, 1.0) : 0.0;
    return std::sqrt(bm::squaredDistance(p, a + d * t));
}

// The largest distance from the written outline (quadratic pieces sampled) to the source.
double largestDeviation(const bm::TrueTypeData &r, const std::vector<std::vector<bm::Point>> &source)
{
    double worst = 0;
    const auto nearest = [&](const bm::Point &p) {
        double best = 1e9;
        for (const std::vector<bm::Point> &line : source)
            for (std::size_t i = 1; i < line.size(); ++i)
                best = std::min(best, distanceToSegment(p, line[i - 1], line[i]));
        return best;
    };
    std::size_t first = 0;
    for (const std::uint16_t last : r.endpoint) {
        const std::size_t n = last + 1u - first;
        const auto at = [&](std::size_t i) {
            const bm::TrueTypePoint &p = r.points[first + i % n];
            return bm::Point(p.x, p.y);
        };
        const auto on = [&](std::size_t i) { return r.points[first + i % n].onCurve(); };
        for (std::size_t i = 0; i < n; ++i) {
            if (on(i))
                continue;
            const bm::Point q = at(i);
            const bm::Point s = on(i + n - 1) ? at(i + n - 1) : (at(i + n - 1) + q) / 2;
            const bm::Point e = on(i + 1) ? at(i + 1) : (at(i + 1) + q) / 2;
            for (int k = 0; k <= 10; ++k) {
                const double t = k / 10.0;
                worst = std::max(worst, nearest(s * ((1 - t) * (1 - t)) + q * (2 * t * (1 - t)) + e * (t * t)));
            }
        }
        first = last + 1u;
    }
    return worst;
}

TEST_F(RealFontConversion, CubicOutlinesOfARealFontStayWithinTolerance)
{
    const std::string path = "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Bold.otf";
    std::vector<OutlineGlyph> outlines;
    try {
        outlines = loadOutlines(path);
    } catch (const std::exception &) {
        GTEST_SKIP() << "NimbusRoman-Bold.otf is not installed";
    }
    options.writerOptions.conversionTolerance = 1.0;
    ot::GlyphConversion conversion(font, options);
    double worst = 0;
    for (std::size_t i = 0; i < outlines.size() && i < 120; ++i) {
        bm::Shape shape;
        for (const bm::Contour &c : outlines[i].contours)
            shape.addContour(c);
        bm::Glyph g("g");
        g.bmDataCreate()->bodyLayerStrict().shapes.push_back(shape);
        conversion.convertGlyph(g, false);
        worst = std::max(worst, largestDeviation(*g.ttData(), densePolylines(outlines[i].contours)));
    }
    // Tolerance 1 bounds squared distances; whole-unit points add at most 0.71.
    EXPECT_LE(worst, 1.0 + 0.71);
    EXPECT_GT(worst, 0.0);
}

} // namespace
} // namespace bmtest
