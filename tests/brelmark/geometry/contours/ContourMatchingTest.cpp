#include "brelmark/geometry/contours/Contour.h"
#include "../ContourTestNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bm::Contour;
using bmtest::makeContour;
using bmtest::NodeSpec;

namespace {

void expectNodes(const Contour &c, const std::vector<NodeSpec> &expected, const std::string &what)
{
    ASSERT_EQ(c.nodes.size(), expected.size()) << what << ": " << ::testing::PrintToString(bmtest::nodeTexts(c));
    auto e = expected.begin();
    for (const bm::Node &n : c.nodes) {
        EXPECT_EQ(n.kind, e->kind) << what;
        EXPECT_NEAR(n.point.x, e->x, 1e-9) << what;
        EXPECT_NEAR(n.point.y, e->y, 1e-9) << what;
        ++e;
    }
}

const std::vector<NodeSpec> kSquare{{bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 100}, {bmLINE, 0, 100}};

// The right side is the cubic (100,0), (130,40), (130,60), (100,100): its handle legs are 50
// long, the middle leg 20 and the chord 100, so twice its quick length is 220 and a matching
// line's handles lie 50/220 = 5/22 of the way in from each end: 100*5/22 = 250/11.
const std::vector<NodeSpec> kRightCubic{{bmMOVE, 0, 0},    {bmLINE, 100, 0},     {bmCURVE, 130, 40},
                                        {bmCURVE, 130, 60}, {bmLINE, 100, 100}, {bmLINE, 0, 100}};
const std::vector<NodeSpec> kSquareWithRightHandles{{bmMOVE, 0, 0},           {bmLINE, 100, 0},
                                                    {bmCURVE, 100, 250.0 / 11}, {bmCURVE, 100, 850.0 / 11},
                                                    {bmLINE, 100, 100},       {bmLINE, 0, 100}};

Contour contourOf(const std::vector<NodeSpec> &specs)
{
    Contour c;
    for (const NodeSpec &s : specs)
        c.nodes.emplace_back(s.kind, bm::Point(s.x, s.y));
    return c;
}

} // namespace

TEST(ContourMatching, SegmentsFacingCubicsBecomeCubics)
{
    // The closing side as the same cubic turned round: handles appended after the last node.
    const std::vector<NodeSpec> leftCubic{{bmMOVE, 0, 0},    {bmLINE, 100, 0},  {bmLINE, 100, 100},
                                          {bmLINE, 0, 100}, {bmCURVE, -30, 60}, {bmCURVE, -30, 40}};
    const std::vector<NodeSpec> squareWithLeftHandles{{bmMOVE, 0, 0},   {bmLINE, 100, 0},
                                                      {bmLINE, 100, 100}, {bmLINE, 0, 100},
                                                      {bmCURVE, 0, 850.0 / 11}, {bmCURVE, 0, 250.0 / 11}};
    // Handles on the ends: fractions 0 / 200, so the line's handles sit on its own ends.
    const std::vector<NodeSpec> retracted{{bmMOVE, 0, 0},     {bmLINE, 100, 0},  {bmCURVE, 100, 0},
                                          {bmCURVE, 100, 100}, {bmLINE, 100, 100}, {bmLINE, 0, 100}};
    // One off-curve point: the exact cubic, handles (S + 2q)/3 = (400/3, 100/3) and
    // (E + 2q)/3 = (400/3, 200/3).
    const std::vector<NodeSpec> rightQuadratic{
        {bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmOFFCURVE, 150, 50}, {bmLINE, 100, 100}, {bmLINE, 0, 100}};
    const std::vector<NodeSpec> rightQuadraticAsCubic{{bmMOVE, 0, 0},
                                                      {bmLINE, 100, 0},
                                                      {bmCURVE, 400.0 / 3, 100.0 / 3},
                                                      {bmCURVE, 400.0 / 3, 200.0 / 3},
                                                      {bmLINE, 100, 100},
                                                      {bmLINE, 0, 100}};
    // A closing run from (0,100) over (-50,50) back to the first node: handles (-100/3, 200/3)
    // and (-100/3, 100/3), appended after the last node.
    const std::vector<NodeSpec> leftQuadratic{
        {bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmLINE, 100, 100}, {bmLINE, 0, 100}, {bmOFFCURVE, -50, 50}};
    const std::vector<NodeSpec> leftQuadraticAsCubic{{bmMOVE, 0, 0},
                                                     {bmLINE, 100, 0},
                                                     {bmLINE, 100, 100},
                                                     {bmLINE, 0, 100},
                                                     {bmCURVE, -100.0 / 3, 200.0 / 3},
                                                     {bmCURVE, -100.0 / 3, 100.0 / 3}};
    const struct {
        const char *name;
        const std::vector<NodeSpec> &mine;
        const std::vector<NodeSpec> &theirs;
        const std::vector<NodeSpec> &mineAfter;
        const std::vector<NodeSpec> &theirsAfter;
    } cases[] = {
        {"line facing a cubic", kSquare, kRightCubic, kSquareWithRightHandles, kRightCubic},
        {"cubic facing a line", kRightCubic, kSquare, kRightCubic, kSquareWithRightHandles},
        {"closing line facing a closing cubic", kSquare, leftCubic, squareWithLeftHandles, leftCubic},
        {"line facing retracted handles", kSquare, retracted, retracted, retracted},
        {"quadratic facing a cubic", rightQuadratic, kRightCubic, rightQuadraticAsCubic, kRightCubic},
        {"cubic facing a quadratic", kRightCubic, rightQuadratic, kRightCubic, rightQuadraticAsCubic},
        {"closing quadratic facing a closing cubic", leftQuadratic, leftCubic, leftQuadraticAsCubic, leftCubic},
        {"line facing a quadratic", kSquare, rightQuadratic, kSquare, rightQuadratic},
    };
    for (const auto &c : cases) {
        Contour mine = contourOf(c.mine);
        Contour theirs = contourOf(c.theirs);
        mine.makeCompatible(theirs, false, true);
        expectNodes(mine, c.mineAfter, std::string(c.name) + ", mine");
        expectNodes(theirs, c.theirsAfter, std::string(c.name) + ", theirs");
    }
}

TEST(ContourMatching, AlignStart)
{
    // Started at (100,0): the best offset is 3, so the node (0,0), the fourth on-curve node,
    // becomes the start again.
    const std::vector<NodeSpec> rotated{{bmMOVE, 100, 0}, {bmLINE, 100, 100}, {bmLINE, 0, 100}, {bmLINE, 0, 0}};
    const struct {
        const char *name;
        const std::vector<NodeSpec> &theirs;
        bool theirsOpen;
        const std::vector<NodeSpec> &theirsAfter;
    } cases[] = {
        {"identical", kSquare, false, kSquare},
        {"rotated", rotated, false, kSquare},
        {"rotated but open", rotated, true, rotated},
    };
    for (const auto &c : cases) {
        Contour mine = contourOf(kSquare);
        Contour theirs = contourOf(c.theirs);
        theirs.open = c.theirsOpen;
        mine.makeCompatible(theirs, true, false);
        expectNodes(theirs, c.theirsAfter, c.name);
        expectNodes(mine, kSquare, c.name);
    }
}

TEST(ContourMatching, FirstAndLastMasterDecide)
{
    const std::vector<NodeSpec> rightQuadratic{
        {bmMOVE, 0, 0}, {bmLINE, 100, 0}, {bmOFFCURVE, 150, 50}, {bmLINE, 100, 100}, {bmLINE, 0, 100}};
    const std::vector<NodeSpec> rightQuadraticAsCubic{{bmMOVE, 0, 0},
                                                      {bmLINE, 100, 0},
                                                      {bmCURVE, 400.0 / 3, 100.0 / 3},
                                                      {bmCURVE, 400.0 / 3, 200.0 / 3},
                                                      {bmLINE, 100, 100},
                                                      {bmLINE, 0, 100}};
    const struct {
        const char *name;
        std::vector<std::vector<NodeSpec>> before;
        std::vector<std::vector<NodeSpec>> after;
    } cases[] = {
        // The last master's cubic is the reference for every master before it.
        {"last has the cubic",
         {kSquare, rightQuadratic, kRightCubic},
         {kSquareWithRightHandles, rightQuadraticAsCubic, kRightCubic}},
        {"first has the cubic",
         {kRightCubic, kRightCubic, kSquare},
         {kRightCubic, kRightCubic, kSquareWithRightHandles}},
        // Both ends have a cubic there: nothing changes, not even the middle master.
        {"both have cubics", {kRightCubic, kSquare, kRightCubic}, {kRightCubic, kSquare, kRightCubic}},
    };
    for (const auto &c : cases) {
        std::vector<Contour> masters;
        for (const auto &specs : c.before)
            masters.push_back(contourOf(specs));
        std::vector<Contour *> pointers;
        for (Contour &m : masters)
            pointers.push_back(&m);
        bm::makeContoursCompatible(pointers);
        for (std::size_t i = 0; i < masters.size(); ++i)
            expectNodes(masters[i], c.after[i], std::string(c.name) + ", master " + std::to_string(i));
    }
}
