#include "brelmark/importer/CaretSlope.h"

#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/geometry/curves/Point.h"

#include <cmath>

namespace bm {

namespace {

constexpr double kCaretUprightAngle = 0.01;
constexpr int kCaretLongestSmallRun = 19;
constexpr int kCaretFallbackRun = 100;

} // namespace

void caretSlopeFromAngle(double angle, int &rise, int &run)
{
    const double magnitude = std::fabs(angle);
    if (magnitude < kCaretUprightAngle) {
        rise = 1;
        run = 0;
        return;
    }
    const double slope = std::tan((90 - magnitude) * kRadiansPerDegree);
    // The slope to two decimals is the target; the first small run that comes closer to it
    // than the nearest whole slope wins.
    const double target = roundHalfAway(100 * slope) / 100.0;
    double bestError = std::fabs(roundHalfAway(slope) - slope);
    if (bestError < 0.01) {
        run = 1;
    } else {
        run = kCaretFallbackRun;
        for (int h = 1; h <= kCaretLongestSmallRun; ++h) {
            const double error = std::fabs(roundHalfAway(h * slope) / double(h) - target);
            if (error < bestError) {
                bestError = error;
                run = h;
            }
        }
    }
    rise = roundHalfAway(run * slope);
    if (angle < 0)
        run = -run;
}

} // namespace bm
