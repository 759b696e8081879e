#include "brelmark/geometry/fitting/ConvertoToCurvesFilter.h"
#include "brelmark/geometry/fitting/CurveSplitFilters.h"

#include "FreeTypeOutlines.h"
#include "RecordingTransfer.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using bm::Curve;
using bm::Point;
using bmtest::RecordingTransfer;
using Texts = std::vector<std::string>;

namespace {

// Keeps the on-curve box of what it receives and counts the curves that still turn or
// inflect inside.
class SplitChecker : public bm::Transfer {
public:
    bm::Rect box;
    int curves = 0;
    int innerExtrema = 0;
    int innerInflections = 0;

    bool beginContour(int, int) override { return true; }
    void moveTo(const Point &p, int) override { at(p); }
    void lineTo(const Point &p, int) override { at(p); }
    void curveTo(const Point &c1, const Point &c2, const Point &p, int) override
    {
        const Curve c(last_, c1, c2, p);
        ++curves;
        // The extrema splitter leaves extrema that sit on an end node (within sqrt(0.1)).
        for (const bool horizontal : {true, false}) {
            double t[2];
            const int n = c.extrema(horizontal, t);
            for (int i = 0; i < n; ++i) {
                const Point e = c.pointAt(t[i]);
                if (squaredDistance(e, c.q0) >= 0.1 && squaredDistance(e, c.q3) >= 0.1)
                    ++innerExtrema;
            }
        }
        // ...and the inflection splitter joins pieces narrower than 0.05.
        double t[2];
        const int n = c.inflections(t);
        for (int i = 0; i < n; ++i)
            innerInflections += t[i] > 0.05 && t[i] < 0.95;
        at(p);
    }

private:
    void at(const Point &p)
    {
        box.include(p);
        last_ = p;
    }

    Point last_;
};

} // namespace

TEST(CurveSplitFilters, SplitCurvesAndPassLinesUnchanged)
{
    // The S curve (0,0) (100,100) (200,-100) (300,0) inflects at t = 1/2, at (150, 0); its
    // halves by de Casteljau: (50,50) (100,25) (150,0) and (200,-25) (250,-50) (300,0).
    // The arch (100,0) (100,100) (200,100) (200,0) peaks at t = 1/2, at (150, 75); its halves:
    // (100,50) (125,75) (150,75) and (175,75) (200,50) (200,0).
    using Draw = std::function<void(bm::Transfer &)>;
    const Draw sCurve = [](bm::Transfer &t) {
        t.moveTo({0, 0}, 0);
        t.curveTo({100, 100}, {200, -100}, {300, 0}, 0);
    };
    const Draw archAfterLine = [](bm::Transfer &t) {
        t.moveTo({0, 0}, 0);
        t.lineTo({100, 0}, 1);
        t.curveTo({100, 100}, {200, 100}, {200, 0}, 0);
    };
    const struct {
        const char *what;
        bool extrema;
        const Draw &draw;
        Texts calls;
    } cases[] = {
        {"inflection", false, sCurve,
         {"moveTo 0 0 s0", "curveTo 50 50, 100 25, 150 0 s1", "curveTo 200 -25, 250 -50, 300 0 s0"}},
        {"no inflection", false, archAfterLine,
         {"moveTo 0 0 s0", "lineTo 100 0 s1", "curveTo 100 100, 200 100, 200 0 s0"}},
        {"extremum", true, archAfterLine,
         {"moveTo 0 0 s0", "lineTo 100 0 s1", "curveTo 100 50, 125 75, 150 75 s1",
          "curveTo 175 75, 200 50, 200 0 s0"}},
    };
    for (const auto &c : cases) {
        RecordingTransfer target;
        bm::NoIflectionsFilter noInflections(target);
        bm::NoExtremaFilter noExtrema(target);
        c.draw(c.extrema ? static_cast<bm::Transfer &>(noExtrema) : noInflections);
        EXPECT_EQ(target.calls, c.calls) << c.what;
    }
}

TEST(CurveSplitFilters, ForwardCurvePieceDropsEmptyAndNarrowPieces)
{
    // The straight cubic (0,0)-(300,0) with handles at the thirds: x = 300t.
    const Curve line({0, 0}, {100, 0}, {200, 0}, {300, 0});
    const struct {
        double a;
        double b;
        Texts calls;
    } cases[] = {
        {0, 0.5, {"curveTo 50 0, 100 0, 150 0 s1"}},
        {0.5, 1, {"curveTo 200 0, 250 0, 300 0 s0"}},
        {0.5, 0.5, {}},
        {0.6, 0.5, {}},
        {0.5, 0.5005, {}},
        {1, 1.5, {}},
        {-0.5, 0, {}},
    };
    for (const auto &c : cases) {
        RecordingTransfer target;
        bm_forwardCurvePiece(target, line, c.a, c.b, 0);
        EXPECT_EQ(target.calls, c.calls) << c.a << " " << c.b;
    }
}

TEST(CurveSplitFilters, ChainPutsNodesOnTheExtremaOfEveryGlyph)
{
    const std::string font = bmtest::dejaVuSans();
    if (font.empty())
        GTEST_SKIP() << "DejaVuSans.ttf is not installed";
    int curves = 0;
    for (const bmtest::OutlineGlyph &glyph : bmtest::loadOutlines(font)) {
        if (glyph.exactBox.empty)
            continue;
        SplitChecker checker;
        bm::NoIflectionsFilter noInflections(checker);
        bm::NoExtremaFilter noExtrema(noInflections);
        bm::ConvertoToCurvesFilter toCurves(noExtrema, 3.0);
        for (const bm::Contour &contour : glyph.contours)
            contour.transferTo(toCurves);
        const std::string what = "glyph " + std::to_string(glyph.index);
        EXPECT_EQ(checker.innerExtrema, 0) << what;
        EXPECT_EQ(checker.innerInflections, 0) << what;
        // The fitted outline strays by at most sqrt(3) from the quadratic one.
        const bm::Rect &exact = glyph.exactBox;
        const double slack = std::sqrt(3.0);
        EXPECT_NEAR(checker.box.x1, exact.x1, slack) << what;
        EXPECT_NEAR(checker.box.y1, exact.y1, slack) << what;
        EXPECT_NEAR(checker.box.x2, exact.x2, slack) << what;
        EXPECT_NEAR(checker.box.y2, exact.y2, slack) << what;
        curves += checker.curves;
    }
    EXPECT_GT(curves, 10000);
}
