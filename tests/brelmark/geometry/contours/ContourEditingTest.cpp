#include "../ContourTestNodes.h"

#include "brelmark/geometry/contours/Contour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bm::Contour;
using bm::Node;
using bm::NodeIter;
using bm::Point;
using bmtest::makeContour;
using bmtest::nodeTexts;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

int indexOf(Contour &contour, NodeIter it)
{
    return it == contour.nodes.end() ? -1 : int(std::distance(contour.nodes.begin(), it));
}

NodeIter nodeAt(Contour &contour, int index)
{
    return index < 0 ? contour.nodes.end() : std::next(contour.nodes.begin(), index);
}

std::vector<bool> smoothFlags(const Contour &contour)
{
    std::vector<bool> flags;
    for (const Node &n : contour.nodes)
        flags.push_back(n.smooth);
    return flags;
}

std::vector<unsigned> flagBits(const Contour &contour)
{
    std::vector<unsigned> flags;
    for (const Node &n : contour.nodes)
        flags.push_back(n.flags);
    return flags;
}

} // namespace

TEST(ContourEditing, Reverse)
{
    const struct {
        const char *what;
        Contour contour;
        std::vector<std::string> reversed;
    } cases[] = {
        {"lines", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}}), {"0 10 10", "1 10 0", "1 0 0"}},
        {"open lines", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}}, true),
         {"0 10 10", "1 10 0", "1 0 0"}},
        // The closing cubic becomes the first segment, its handles swapped.
        {"closing cubic", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmCURVE, 10, 10}, {bmCURVE, 0, 10}}),
         {"0 0 0", "3 0 10", "3 10 10", "1 10 0"}},
        {"quadratic with a closing duplicate",
         makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 5, 5}, {bmLINE, 10, 0}, {bmOFFCURVE, 5, -5}, {bmLINE, 0, 0}}),
         {"0 0 0", "2 5 -5", "1 10 0", "2 5 5"}},
        {"quadratic closing run",
         makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 5, 5}, {bmLINE, 10, 0}, {bmOFFCURVE, 5, -5}}),
         {"0 0 0", "2 5 -5", "1 10 0", "2 5 5"}},
        {"single node", makeContour({{bmMOVE, 3, 3}}), {"0 3 3"}},
    };
    for (const auto &c : cases) {
        Contour reversed = c.contour;
        reversed.reverse();
        EXPECT_THAT(nodeTexts(reversed), ElementsAreArray(c.reversed)) << c.what;
        EXPECT_EQ(reversed.open, c.contour.open) << c.what;
        EXPECT_NEAR(reversed.area(), -c.contour.area(), 1e-9) << c.what;
    }
}

TEST(ContourEditing, ReverseKeepsTheStartName)
{
    Contour contour = makeContour(
        {{bmMOVE, 0, 0}, {bmOFFCURVE, 5, 5}, {bmLINE, 10, 0}, {bmOFFCURVE, 5, -5}, {bmLINE, 0, 0}});
    contour.nodes.front().name = "start";
    contour.reverse();
    EXPECT_EQ(contour.nodes.front().name, "start");
}

TEST(ContourEditing, RemoveClosingDuplicate)
{
    const Contour triangle = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}});
    const struct {
        const char *what;
        Contour contour;
        bool remove;
        bool result;
        std::vector<std::string> after;
    } cases[] = {
        {"open", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0, 0}}, true), true, false,
         {"0 0 0", "1 10 0", "1 10 10", "1 0 0"}},
        {"two nodes", makeContour({{bmMOVE, 0, 0}, {bmLINE, 0, 0}}), true, false, {"0 0 0", "1 0 0"}},
        {"off-curve last", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmOFFCURVE, 0, 0}}), true, false,
         {"0 0 0", "1 10 0", "2 0 0"}},
        {"too far", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0.02, 0}}), true, false,
         {"0 0 0", "1 10 0", "1 10 10", "1 0.02 0"}},
        {"query only", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0.005, 0}}), false,
         true, {"0 0 0", "1 10 0", "1 10 10", "1 0.005 0"}},
        {"every trailing repeat",
         makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0.005, 0}, {bmLINE, 0, 0.01}}), true,
         true, nodeTexts(triangle)},
    };
    for (const auto &c : cases) {
        Contour contour = c.contour;
        EXPECT_EQ(contour.removeClosingDuplicate(c.remove), c.result) << c.what;
        EXPECT_THAT(nodeTexts(contour), ElementsAreArray(c.after)) << c.what;
    }
}

TEST(ContourEditing, RemoveClosingDuplicateSetsTheJoinBetweenHandles)
{
    // After removal the start sits between handles (-5,0) and the given second node.
    const struct {
        Point secondHandle;
        bool smooth;
    } cases[] = {{{5, 0}, true}, {{5, 5}, false}};
    for (const auto &c : cases) {
        Contour contour = makeContour({{bmMOVE, 0, 0}, {bmCURVE, c.secondHandle.x, c.secondHandle.y}, {bmCURVE, 10, 5},
                                       {bmLINE, 10, 10}, {bmCURVE, -10, 10}, {bmCURVE, -5, 0}, {bmLINE, 0, 0}});
        contour.nodes.front().smooth = !c.smooth;
        EXPECT_TRUE(contour.removeClosingDuplicate(true));
        EXPECT_EQ(contour.nodes.size(), 6u);
        EXPECT_EQ(contour.nodes.front().smooth, c.smooth) << c.secondHandle.x << " " << c.secondHandle.y;
    }
}

TEST(ContourEditing, AutoSmooth)
{
    Contour lines = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}});
    for (Node &n : lines.nodes)
        n.smooth = true;
    EXPECT_TRUE(lines.autoSmooth());
    EXPECT_THAT(smoothFlags(lines), ElementsAre(false, false, false));
    EXPECT_FALSE(lines.autoSmooth());

    // The start lies between the handles (-5,0) and (5,0); (10,10) and (-10,10) are corners.
    const Contour rounded = makeContour({{bmMOVE, 0, 0}, {bmCURVE, 5, 0}, {bmCURVE, 10, 5}, {bmLINE, 10, 10},
                                         {bmLINE, -10, 10}, {bmCURVE, -10, 5}, {bmCURVE, -5, 0}});
    Contour withDuplicate = rounded;
    withDuplicate.nodes.emplace_back(bmLINE, Point(0, 0));
    // Open: the last node (10,10) has no successor, although the start lies straight on.
    const Contour open = makeContour({{bmMOVE, 10, 20}, {bmLINE, 0, 20}, {bmCURVE, 0, 5}, {bmCURVE, 10, 5},
                                      {bmLINE, 10, 10}}, true);
    const struct {
        const char *what;
        Contour contour;
        bool changed;
        std::vector<bool> smooth;
    } cases[] = {
        {"closed", rounded, true, {true, false, false, false, false, false, false}},
        {"closing duplicate passes its join to the start", withDuplicate, true,
         {true, false, false, false, false, false, false, true}},
        {"open", open, false, {false, false, false, false, false}},
    };
    for (const auto &c : cases) {
        Contour contour = c.contour;
        EXPECT_EQ(contour.autoSmooth(), c.changed) << c.what;
        EXPECT_EQ(smoothFlags(contour), c.smooth) << c.what;
    }
}

TEST(ContourEditing, AutoInterpolated)
{
    // (10,5) sits on a vertical between its handles, (0,10) on a horizontal; the closing
    // duplicate (0,0) lies between (-3,0) and the start's handle (5,0), and marks the start too.
    Contour contour = makeContour({{bmMOVE, 0, 0}, {bmCURVE, 5, 0}, {bmCURVE, 10, 2}, {bmLINE, 10, 5},
                                   {bmCURVE, 10, 8}, {bmCURVE, 5, 10}, {bmLINE, 0, 10}, {bmCURVE, -3, 10},
                                   {bmCURVE, -3, 0}, {bmLINE, 0, 0}});
    std::next(contour.nodes.begin(), 3)->flags = bm::nfSelected;
    EXPECT_TRUE(contour.autoInterpolated());
    EXPECT_THAT(flagBits(contour), ElementsAre(1u, 0u, 0u, 2u | bm::nfSelected, 0u, 0u, 1u, 0u, 0u, 1u));

    Contour lines = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 20, 0}});
    EXPECT_FALSE(lines.autoInterpolated());
    EXPECT_THAT(flagBits(lines), ElementsAre(0u, 0u, 0u));
}

TEST(ContourEditing, AutoClose)
{
    const struct {
        const char *what;
        Contour contour;
        bool closed;
    } cases[] = {
        {"ends 0.1 apart", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 0.1, 0}}, true), true},
        {"ends 0.11 apart", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 0.11, 0}}, true), false},
        {"already closed", makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 0, 0}}), false},
        {"single node", makeContour({{bmMOVE, 0, 0}}, true), false},
    };
    for (const auto &c : cases) {
        Contour contour = c.contour;
        EXPECT_EQ(contour.autoClose(0.1), c.closed) << c.what;
        EXPECT_EQ(contour.open, c.contour.open && !c.closed) << c.what;
        EXPECT_EQ(contour.nodes.size(), c.contour.nodes.size()) << c.what;
    }
}

TEST(ContourEditing, SetStartNode)
{
    const Contour square = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0, 10}});
    const Contour duplicated = makeContour({{bmMOVE, 0, 0}, {bmLINE, 10, 0}, {bmLINE, 10, 10}, {bmLINE, 0, 0}});
    Contour openSquare = square;
    openSquare.open = true;
    const struct {
        const char *what;
        Contour contour;
        int index; // -1 for the end position
        bool drop;
        bool done;
        std::vector<std::string> after;
    } cases[] = {
        {"rotates", square, 2, false, true, {"0 10 10", "1 0 10", "1 0 0", "1 10 0"}},
        {"current first node", square, 0, false, false, nodeTexts(square)},
        {"end position", square, -1, false, false, nodeTexts(square)},
        {"open", openSquare, 2, false, false, nodeTexts(square)},
        {"off-curve node", makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 5, 5}, {bmLINE, 10, 0}}), 1, false, false,
         {"0 0 0", "2 5 5", "1 10 0"}},
        {"drops the closing duplicate", duplicated, 2, true, true, {"0 10 10", "1 0 0", "1 10 0"}},
        {"keeps the closing duplicate", duplicated, 2, false, true, {"0 10 10", "1 0 0", "1 0 0", "1 10 0"}},
        {"the closing duplicate itself", duplicated, 3, true, false, nodeTexts(duplicated)},
    };
    for (const auto &c : cases) {
        Contour contour = c.contour;
        EXPECT_EQ(contour.setStartNode(nodeAt(contour, c.index), c.drop), c.done) << c.what;
        EXPECT_THAT(nodeTexts(contour), ElementsAreArray(c.after)) << c.what;
    }
}

TEST(ContourEditing, LowerLeftNode)
{
    const struct {
        const char *what;
        Contour contour;
        int index;
    } cases[] = {
        {"corner node", makeContour({{bmMOVE, 10, 10}, {bmLINE, 0, 10}, {bmLINE, 0, 0}, {bmLINE, 10, 0}}), 2},
        // (0,1) is nearer to the corner (0,0), but it ends a curve; (10,1) ends a line.
        {"line ends come first",
         makeContour({{bmMOVE, 10, 10}, {bmLINE, 10, 1}, {bmCURVE, 6, 0}, {bmCURVE, 1, 0}, {bmLINE, 0, 1},
                      {bmCURVE, 0, 6}, {bmCURVE, 5, 10}}),
         1},
        {"curve ends when no line ends",
         makeContour({{bmMOVE, 10, 0}, {bmCURVE, 6, 0}, {bmCURVE, 0, 1}, {bmLINE, 0, 5}, {bmCURVE, 0, 8},
                      {bmCURVE, 4, 10}, {bmLINE, 5, 10}}),
         3},
        {"earliest of equals", makeContour({{bmMOVE, 5, 5}, {bmLINE, 0, 1}, {bmLINE, 1, 0}}), 1},
        {"only the first on-curve", makeContour({{bmMOVE, 0, 0}, {bmOFFCURVE, 5, 5}, {bmOFFCURVE, 10, 0}}), 0},
        {"single node", makeContour({{bmMOVE, 0, 0}}), -1},
    };
    for (const auto &c : cases) {
        Contour contour = c.contour;
        EXPECT_EQ(indexOf(contour, contour.lowerLeftNode()), c.index) << c.what;
    }
}

TEST(ContourEditing, NodeAtRunningIndexContinuesAcrossContours)
{
    std::vector<Contour> contours = {
        makeContour({{bmMOVE, 0, 0}, {bmLINE, 1, 0}, {bmLINE, 2, 0}, {bmLINE, 3, 0}}),
        Contour(),
        makeContour({{bmMOVE, 0, 1}, {bmLINE, 1, 1}, {bmLINE, 2, 1}}),
        makeContour({{bmMOVE, 0, 2}, {bmLINE, 1, 2}, {bmLINE, 2, 2}, {bmLINE, 3, 2}, {bmLINE, 4, 2}}),
    };
    int running = 0;
    NodeIter found;
    std::vector<int> seen;
    for (Contour &contour : contours) {
        const bool hit = contour.nodeAtRunningIndex(found, running, 8);
        seen.push_back(running);
        if (hit) {
            EXPECT_EQ(found->point, Point(1, 2));
            break;
        }
    }
    EXPECT_THAT(seen, ElementsAre(4, 4, 7, 8));
}

TEST(ContourEditing, NearestNode)
{
    Contour contour =
        makeContour({{bmMOVE, 0, 0}, {bmCURVE, 2, 0}, {bmCURVE, 8, 0}, {bmLINE, 10, 0}, {bmOFFCURVE, 5, 5}});
    const struct {
        const char *what;
        Node probe;
        double maxDistance;
        int index; // -1: not found
        double distance;
    } cases[] = {
        {"on-curve ignores nearer handles", Node(bmLINE, {1.5, 0}), 100, 0, 1.5},
        {"a move probe is on-curve too", Node(bmMOVE, {9, 0}), 100, 3, 1},
        {"handle", Node(bmCURVE, {3, 0}), 100, 1, 1},
        {"quadratic off-curve", Node(bmOFFCURVE, {5, 0}), 100, 4, 5},
        {"distance must stay below the limit", Node(bmOFFCURVE, {5, 0}), 5, -1, 5},
        {"earliest of equals", Node(bmLINE, {5, 0}), 100, 0, 5},
    };
    for (const auto &c : cases) {
        NodeIter out = contour.nodes.end();
        double distance = c.maxDistance;
        const bool found = contour.nearestNode(out, c.probe, distance);
        EXPECT_EQ(found, c.index >= 0) << c.what;
        EXPECT_EQ(indexOf(contour, out), c.index) << c.what;
        EXPECT_DOUBLE_EQ(distance, c.distance) << c.what;
    }
}

TEST(ContourEditing, IsSmoothJoin)
{
    const struct {
        Point a;
        Point b;
        bool smooth;
    } cases[] = {
        {{2, 0}, {3, 0}, true},
        {{1, 0}, {3, 0}, false}, // squared length must exceed 1
        {{2, 0}, {-3, 0}, false},
        {{2, 0}, {2, 2}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bm::isSmoothJoin(c.a, c.b), c.smooth) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}
