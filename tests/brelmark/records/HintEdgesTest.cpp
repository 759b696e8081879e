#include "brelmark/records/Hint.h"

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"

#include <gtest/gtest.h>

#include <string>

using bm::Hint;
using bm::Point;

namespace {

Hint makeHint(bool horizontal, double v, double dv, const std::string &name = "",
              const std::string &point0 = "", const std::string &point1 = "")
{
    Hint h;
    h.horizontal = horizontal;
    h.v = v;
    h.dv = dv;
    h.name = name;
    h.point0 = point0;
    h.point1 = point1;
    return h;
}

} // namespace

TEST(HintEdges, GhostTest)
{
    struct Case {
        const char *what;
        Hint hint;
        bool ghost;
    };
    const Case cases[] = {
        {"named, no second node", makeHint(true, 0, 50, "top", "n01", ""), true},
        {"named, negative second node", makeHint(true, 0, 50, "top", "n01", "-20"), true},
        {"named, negative after blanks", makeHint(true, 0, 50, "top", "n01", " -3"), true},
        {"named, second node named", makeHint(true, 0, 50, "stem", "n01", "n05"), false},
        {"named, positive number", makeHint(true, 0, 50, "stem", "n01", "12"), false},
        {"named vertical, no second node", makeHint(false, 0, 50, "v", "n01", ""), true},
        {"unnamed top ghost width", makeHint(true, 700, -20), true},
        {"unnamed bottom ghost width", makeHint(true, 0, -21), true},
        {"unnamed other negative width", makeHint(true, 0, -20.5), false},
        {"unnamed vertical ghost width", makeHint(false, 0, -20), false},
        {"unnamed plain stem without nodes", makeHint(true, 0, 80), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.hint.isGhost(), c.ghost) << c.what;
}

TEST(HintEdges, LowAndHighEdges)
{
    struct Case {
        const char *what;
        Hint hint;
        double low;
        double high;
    };
    const Case cases[] = {
        {"positive width", makeHint(true, 100, 50), 100, 150},
        {"negative width runs downwards", makeHint(true, 100, -50), 50, 100},
        {"top ghost sits at its position", makeHint(true, 700, -20), 700, 700},
        {"bottom ghost sits below its position", makeHint(true, 0, -21), -21, -21},
        {"named ghost keeps its position", makeHint(true, 300, 40, "g"), 300, 300},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(bm::hintLowEdge(c.hint), c.low) << c.what;
        EXPECT_DOUBLE_EQ(bm::hintHighEdge(c.hint), c.high) << c.what;
    }
}

TEST(HintEdges, EdgeOfPoint)
{
    const Hint stem = makeHint(true, 100, 50);       // edges 100 and 150
    const Hint vertical = makeHint(false, 100, 50);  // edges on x
    const Hint ghost = makeHint(true, 700, -20);     // one edge at 700
    const Hint thin = makeHint(true, 100, 1);        // both edges within the tolerance
    struct Case {
        const char *what;
        const Hint &hint;
        Point p;
        int edge;
    };
    const Case cases[] = {
        {"on the low edge", stem, {0, 101}, 1},
        {"exactly the tolerance away", stem, {0, 98}, 1},
        {"on the high edge", stem, {0, 149}, 2},
        {"between the edges", stem, {0, 120}, 3},
        {"above", stem, {0, 160}, 0},
        {"below", stem, {0, 90}, 0},
        {"vertical hint reads x", vertical, {151, 0}, 2},
        {"vertical hint ignores y", vertical, {0, 120}, 0},
        {"ghost edge", ghost, {0, 702}, 1},
        {"ghost has no inside", ghost, {0, 690}, 0},
        {"low edge wins on a thin hint", thin, {0, 101}, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.hint.edgeOf(c.p, 2), c.edge) << c.what;
}

TEST(HintEdges, Transformed)
{
    const bm::Matrix m(2, 0, 0, 3, 10, 20);
    struct Case {
        const char *what;
        Hint hint;
        double v;
        double dv;
    };
    const Case cases[] = {
        // 2 * 5 + 10 = 20; 2 * 10 = 20.
        {"vertical takes x scale and offset", makeHint(false, 5, 10), 20, 20},
        // 3 * 5 + 20 = 35; 3 * 10 = 30.
        {"horizontal takes y scale and offset", makeHint(true, 5, 10), 35, 30},
        {"ghost width stays", makeHint(true, 5, -20), 35, -20},
        {"bottom ghost width stays", makeHint(true, 5, -21), 35, -21},
        {"linked stem scales", makeHint(true, 5, 10, "s", "a", "b"), 35, 30},
        {"linked ghost keeps its width", makeHint(true, 5, 10, "s", "a", "-21"), 35, 10},
        {"one linked node keeps the width", makeHint(true, 5, 10, "s", "a", ""), 35, 10},
    };
    for (const Case &c : cases) {
        const Hint t = c.hint.transformed(m);
        EXPECT_DOUBLE_EQ(t.v, c.v) << c.what;
        EXPECT_DOUBLE_EQ(t.dv, c.dv) << c.what;
        EXPECT_EQ(t.point0, c.hint.point0) << c.what;
    }

    Hint linked = makeHint(true, 5, 10, "s", "a", "b");
    linked.points0 = {1, 2};
    const Hint same = linked.transformed(bm::Matrix());
    EXPECT_EQ(same.v, 5);
    EXPECT_EQ(same.dv, 10);
    EXPECT_EQ(same.points0, linked.points0);
}
