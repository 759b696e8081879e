#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/sfntexport/CurvesFilter.h"

#include "RecordingTransfer.h"

#include <gtest/gtest.h>

namespace bmtest {
namespace {

using Calls = std::vector<std::string>;

bm::Contour quadraticContour(bool open)
{
    bm::Contour c(open);
    c.nodes = {bm::Node(bm::bmMOVE, {0, 0}), bm::Node(bm::bmLINE, {90, 0}), bm::Node(bm::bmOFFCURVE, {90, 90}),
               bm::Node(bm::bmLINE, {0, 90})};
    return c;
}

Calls filtered(const bm::Contour &contour, std::uint32_t openContours)
{
    bm::Options options;
    options.writerOptions.OpenContours = openContours;
    RecordingTransfer target;
    ot::CurvesFilter filter(options, target);
    contour.transferTo(filter);
    return target.calls;
}

TEST(CurvesFilter, SingleQuadraticPointBecomesItsExactCubic)
{
    // From (90, 0) over (90, 90) to (0, 90): handles two thirds of the way to the control
    // point, (90, 60) and (60, 90). Nothing is pending at the end: no closing piece.
    const Calls expected{"moveTo 0 0 s0", "lineTo 90 0 s0", "curveTo 90 60, 60 90, 0 90 s0", "endContour false"};
    EXPECT_EQ(filtered(quadraticContour(false), 0), expected);
}

TEST(CurvesFilter, OpenContoursFollowTheExportOption)
{
    EXPECT_TRUE(filtered(quadraticContour(true), 0).empty());
    // Taken, an open contour is closed like any other.
    EXPECT_EQ(filtered(quadraticContour(true), 1).back(), "endContour false");
}

TEST(CurvesFilter, PendingRunClosesOnTheStart)
{
    bm::Contour c;
    c.nodes = {bm::Node(bm::bmMOVE, {0, 0}), bm::Node(bm::bmLINE, {90, 0}), bm::Node(bm::bmOFFCURVE, {90, 90})};
    // (90, 0) over (90, 90) back to (0, 0): handles (90, 60) and (60, 60).
    const Calls expected{"moveTo 0 0 s0", "lineTo 90 0 s0", "curveTo 90 60, 60 60, 0 0 s0", "endContour false"};
    EXPECT_EQ(filtered(c, 0), expected);
}

TEST(CurvesFilter, CubicsPassUnchanged)
{
    bm::Contour c;
    c.nodes = {bm::Node(bm::bmMOVE, {0, 0}), bm::Node(bm::bmCURVE, {0, 50}), bm::Node(bm::bmCURVE, {50, 100}),
               bm::Node(bm::bmLINE, {100, 100}), bm::Node(bm::bmLINE, {100, 0})};
    const Calls expected{"moveTo 0 0 s0", "curveTo 0 50, 50 100, 100 100 s0", "lineTo 100 0 s0", "endContour false"};
    EXPECT_EQ(filtered(c, 0), expected);
}

} // namespace
} // namespace bmtest
