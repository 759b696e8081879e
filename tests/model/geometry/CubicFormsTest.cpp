#include "model/geometry/CubicForms.h"

#include <gtest/gtest.h>

namespace {

void expectRecord(const CubicRecord &actual, const CubicRecord &expected)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-12) << "point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-12) << "point " << i;
    }
}

const CubicRecord kControls = {QPointF(0, 0), QPointF(30, 90), QPointF(-20, 100), QPointF(100, 7)};

} // namespace

TEST(CubicForms, PowerBasisOfControlPoints)
{
    // B(t) = A0 + A1 t + A2 t^2 + A3 t^3 evaluated at 0.5 must match de Casteljau.
    const CubicRecord a = bezierToPowerBasis(kControls);
    const QPointF viaPower = a[0] + a[1] * 0.5 + a[2] * 0.25 + a[3] * 0.125;
    const QPointF viaControls = (kControls[0] + 3 * kControls[1] + 3 * kControls[2] + kControls[3]) / 8;
    EXPECT_NEAR(viaPower.x(), viaControls.x(), 1e-12);
    EXPECT_NEAR(viaPower.y(), viaControls.y(), 1e-12);
    expectRecord(powerBasisToBezier(a), kControls);
}

TEST(CubicForms, ThirdsRoundTrip)
{
    const CubicRecord a = bezierToPowerBasis(kControls);
    const CubicRecord thirds = powerBasisToThirds(a);
    const QPointF oneThird = a[0] + a[1] / 3 + a[2] / 9 + a[3] / 27;
    EXPECT_NEAR(thirds[1].x(), oneThird.x(), 1e-12);
    EXPECT_NEAR(thirds[1].y(), oneThird.y(), 1e-12);
    expectRecord(thirdsToPowerBasis(thirds), a);
    expectRecord(powerBasisToThirds(thirdsToPowerBasis(kControls)), kControls);
}
