#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/pens/Filter.h"

#include "../ContourTestNodes.h"
#include "RecordingTransfer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bm::bmCURVE;
using bm::bmLINE;
using bm::bmMOVE;
using bm::bmOFFCURVE;
using bmtest::RecordingTransfer;

TEST(Filter, PassesEveryCallOnButTheNodeCount)
{
    bm::Contour contour = bmtest::makeContour({{bmMOVE, 0, 0},
                                               {bmLINE, 100, 0},
                                               {bmOFFCURVE, 100, 50},
                                               {bmLINE, 50, 50},
                                               {bmCURVE, 20, 50},
                                               {bmCURVE, 0, 30}});
    contour.nodes.back().name = "corner";

    RecordingTransfer direct;
    contour.transferTo(direct);
    RecordingTransfer filtered;
    bm::Filter filter(filtered);
    contour.transferTo(filter);

    ASSERT_EQ(direct.calls.front(), "beginContour 0 6");
    std::vector<std::string> expected = direct.calls;
    expected.front() = "beginContour 0 -1";
    EXPECT_EQ(filtered.calls, expected);

    // Answers come back from the target; other operations pass as they are.
    filtered.calls.clear();
    filtered.accept = false;
    EXPECT_FALSE(filter.beginContour(1, 3));
    EXPECT_FALSE(filter.beginShape("s", 2, false));
    filter.opacity(0.5);
    filter.endShape();
    const std::vector<std::string> rest = {"beginContour 1 -1", "beginShape s 2 false", "opacity 0.5", "endShape"};
    EXPECT_EQ(filtered.calls, rest);
    filtered.accept = true;
    EXPECT_TRUE(filter.beginShape("s", 2, false));
}
