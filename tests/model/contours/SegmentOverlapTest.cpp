#include "model/contours/SegmentOverlap.h"

#include "model/contours/CurveEx.h"

#include <QLineF>
#include <QTransform>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using KeyList = std::vector<std::pair<double, double>>;

CurveEx line(QPointF a, QPointF b) { return CurveEx(a, b, 0, 0); }

CurveEx quadratic(QPointF a, QPointF b, QPointF c)
{
    const QPointF p[] = {a, b, c};
    return CurveEx(p, 3);
}

CurveEx cubic(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const QPointF p[] = {a, b, c, d};
    return CurveEx(p, 4);
}

CurveEx moved(CurveEx segment, double dx, double dy)
{
    segment.applyTransform(QTransform::fromTranslate(dx, dy));
    segment.updateBRect();
    return segment;
}

// An arch from (0,0) to (100,0) whose middle is (50,45).
const CurveEx arch = cubic({0, 0}, {30, 60}, {70, 60}, {100, 0});

struct OverlapCase {
    const char *name;
    CurveEx a;
    CurveEx b;
    OverlapKind kind;
    KeyList keys;
};

void expectKeys(const QList<double> &paramsA, const QList<double> &paramsB, const KeyList &expected)
{
    ASSERT_EQ(paramsA.size(), int(expected.size()));
    ASSERT_EQ(paramsB.size(), int(expected.size()));
    for (int i = 0; i < paramsA.size(); ++i) {
        EXPECT_NEAR(paramsA[i], expected[i].first, 1e-6) << "key point " << i << " on A";
        EXPECT_NEAR(paramsB[i], expected[i].second, 1e-6) << "key point " << i << " on B";
    }
}

} // namespace

TEST(SegmentOverlap, ClassifiesHowTwoSegmentsLieAlongEachOther)
{
    const CurveEx flatLine = line({0, 0}, {10, 0});
    const OverlapCase cases[] = {
        {"identical cubics", arch, arch, OverlapCoincident, {}},
        {"a cubic and its reverse", arch, arch.reversed(), OverlapCoincident, {}},
        {"a line and its reverse", flatLine, flatLine.reversed(), OverlapCoincident, {}},
        {"two empty segments", CurveEx(), CurveEx(), OverlapCoincident, {}},
        {"a cubic nudged within the tolerance", arch, moved(arch, 0, 0.05), OverlapCoincident, {}},
        {"a straight cubic along a line", line({0, 0}, {90, 0}), cubic({0, 0}, {30, 0}, {60, 0}, {90, 0}),
         OverlapCoincident, {}},
        {"a quadratic and its cubic form", quadratic({0, 0}, {50, 100}, {100, 0}),
         cubic({0, 0}, {100.0 / 3, 200.0 / 3}, {200.0 / 3, 200.0 / 3}, {100, 0}), OverlapCoincident, {}},
        {"A along the first half of B", arch.subSegment(0, 0.5), arch, OverlapAAlongB, {{0, 0}, {1, 0.5}, {-1, 1}}},
        {"A back along B from B's end", arch.subSegment(1, 0.5), arch, OverlapAAlongB, {{-1, 0}, {1, 0.5}, {0, 1}}},
        {"B along the last half of A", arch, arch.subSegment(0.5, 1), OverlapBAlongA, {{0, -1}, {0.5, 0}, {1, 1}}},
        {"B back along A from A's end", arch, arch.subSegment(1, 0.5), OverlapBAlongA, {{0, -1}, {0.5, 1}, {1, 0}}},
        {"A inside B", arch.subSegment(0.25, 0.75), arch, OverlapAAlongB,
         {{-1, 0}, {0, 0.25}, {1, 0.75}, {-1, 1}}},
        {"A inside B, reversed", arch.subSegment(0.75, 0.25), arch, OverlapAAlongB,
         {{-1, 0}, {1, 0.25}, {0, 0.75}, {-1, 1}}},
        {"B inside A", arch, arch.subSegment(0.25, 0.75), OverlapBAlongA, {{0, -1}, {0.25, 0}, {0.75, 1}, {1, -1}}},
        {"partial overlap of cubics", arch.subSegment(0, 0.6), arch.subSegment(0.4, 1), OverlapPartial,
         {{0, -1}, {2.0 / 3, 0}, {1, 1.0 / 3}, {-1, 1}}},
        {"partial overlap of lines", line({0, 0}, {6, 0}), line({4, 0}, {10, 0}), OverlapPartial,
         {{0, -1}, {2.0 / 3, 0}, {1, 1.0 / 3}, {-1, 1}}},
        {"collinear lines from a shared start", line({0, 0}, {5, 0}), flatLine, OverlapAAlongB,
         {{0, 0}, {1, 0.5}, {-1, 1}}},
        {"lines sharing only their starts", flatLine, line({0, 0}, {0, 10}), OverlapEndOfAOnB, {{0, 0}}},
        {"a line continued by another", flatLine, line({10, 0}, {20, 0}), OverlapEndOfBOnA, {{1, 0}}},
        {"cubics touching at their starts", arch, cubic({0, 0}, {-30, 60}, {-70, 60}, {-100, 0}), OverlapTouching,
         {{0, 0}}},
        {"a cubic continued by another", arch, moved(arch, 100, 0), OverlapTouching, {{1, 0}}},
        {"the end of A on the middle of B", line({50, 100}, {50, 45}), arch, OverlapEndOfAOnB, {{1, 0.5}}},
        {"the start of B on the middle of A", arch, line({50, 45}, {50, 100}), OverlapEndOfBOnA, {{0.5, 0}}},
        {"cubics bulging apart between shared ends", arch, cubic({0, 0}, {30, -60}, {70, -60}, {100, 0}),
         OverlapNone, {}},
        {"a line and a cubic between the same ends", line({0, 0}, {100, 0}), arch, OverlapNone, {}},
        {"a cubic with its handles swapped", arch, cubic({0, 0}, {70, 60}, {30, 60}, {100, 0}), OverlapNone, {}},
        {"parallel cubics apart", arch, moved(arch, 0, 5), OverlapNone, {}},
        {"parallel lines apart", flatLine, line({0, 1}, {10, 1}), OverlapNone, {}},
        {"crossing lines", line({0, 0}, {10, 10}), line({0, 10}, {10, 0}), OverlapNone, {}},
        {"crossing cubics", arch, cubic({0, 50}, {30, -10}, {70, -10}, {100, 50}), OverlapNone, {}},
    };
    for (const OverlapCase &c : cases) {
        SCOPED_TRACE(c.name);
        QList<double> paramsA, paramsB;
        EXPECT_EQ(classifyOverlap(0.1, c.a, c.b, paramsA, paramsB), c.kind);
        expectKeys(paramsA, paramsB, c.keys);
        EXPECT_EQ(overlapKind(0.1, c.a, c.b), c.kind);
    }
}

TEST(SegmentOverlap, TheToleranceDecidesWhetherNearbySegmentsCoincide)
{
    const CurveEx nudged = moved(arch, 0, 0.5);
    EXPECT_EQ(overlapKind(0.1, arch, nudged), OverlapNone);
    EXPECT_EQ(overlapKind(1.0, arch, nudged), OverlapCoincident);
}

TEST(SegmentOverlap, KeyPointsAreAppendedAfterWhatTheListsHold)
{
    QList<QPointF> points{QPointF(-5, -5)};
    QList<double> paramsA{7}, paramsB{8};
    const OverlapKind kind =
        overlapPoints(0.1, line({0, 0}, {10, 0}), line({0, 0}, {0, 10}), points, paramsA, paramsB);
    EXPECT_EQ(kind, OverlapEndOfAOnB);
    EXPECT_EQ(points, (QList<QPointF>{QPointF(-5, -5), QPointF(0, 0)}));
    EXPECT_EQ(paramsA, (QList<double>{7, 0}));
    EXPECT_EQ(paramsB, (QList<double>{8, 0}));
}

TEST(SegmentOverlap, OverlapPointsTakeEachKeyPointFromTheSegmentItLiesOn)
{
    QList<QPointF> points;
    QList<double> paramsA, paramsB;
    ASSERT_EQ(overlapPoints(0.1, line({0, 0}, {6, 0}), line({4, 0}, {10, 0}), points, paramsA, paramsB),
              OverlapPartial);
    // A's start and B's end lie only on their own segment.
    const QList<QPointF> expected{{0, 0}, {4, 0}, {6, 0}, {10, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x(), expected[i].x(), 1e-9);
        EXPECT_NEAR(points[i].y(), expected[i].y(), 1e-9);
    }
}

TEST(SegmentOverlap, NothingRelatedAddsNoPoints)
{
    QList<QPointF> points;
    QList<double> paramsA, paramsB;
    EXPECT_EQ(overlapPoints(0.1, arch, moved(arch, 0, 5), points, paramsA, paramsB), OverlapNone);
    EXPECT_TRUE(points.isEmpty());
}

TEST(SegmentOverlap, ProbeCountsOnlyCrossingsNearItsMiddle)
{
    const CurveEx flat = line({0, 0}, {10, 0});
    double param = -1;
    EXPECT_TRUE(probeCrossing(0.1, flat, QLineF(5, -1, 5, 1), param));
    EXPECT_NEAR(param, 0.5, 1e-12);
    EXPECT_FALSE(probeCrossing(0.1, flat, QLineF(5, -0.5, 5, 1.5), param));
    EXPECT_TRUE(probeCrossing(1.0, flat, QLineF(5, -0.5, 5, 1.5), param));
    // The line's crossing lies past its end.
    EXPECT_FALSE(probeCrossing(0.1, flat, QLineF(12, -1, 12, 1), param));
}

TEST(SegmentOverlap, ProbeReadsTheCurveNotItsStaleBox)
{
    CurveEx stale = arch;
    stale.brect = QRectF();
    double param = -1;
    EXPECT_TRUE(probeCrossing(0.1, stale, QLineF(50, 40, 50, 50), param));
    EXPECT_NEAR(param, 0.5, 1e-9);
}

TEST(CurveEx, NearlyEqualNeedsTheSameKindLyingAlongEachOther)
{
    const struct {
        const char *name;
        CurveEx a;
        CurveEx b;
        bool equal;
    } cases[] = {
        {"identical", arch, arch, true},
        {"reversed", arch, arch.reversed(), true},
        {"nudged within 0.1", arch, moved(arch, 0.06, 0), true},
        {"one along half of the other", arch.subSegment(0, 0.5), arch, true},
        {"partial overlap", arch.subSegment(0, 0.6), arch.subSegment(0.4, 1), false},
        {"nudged by 0.5", arch, moved(arch, 0, 0.5), false},
        {"bulging apart", arch, cubic({0, 0}, {30, -60}, {70, -60}, {100, 0}), false},
        {"a line and a straight cubic", line({0, 0}, {90, 0}), cubic({0, 0}, {30, 0}, {60, 0}, {90, 0}), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.nearlyEqual(c.b), c.equal);
        EXPECT_EQ(c.b.nearlyEqual(c.a), c.equal);
    }
}
