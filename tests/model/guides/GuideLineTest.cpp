#include "GuideTestSupport.h"

#include <cmath>

namespace guidelinetest {

using guidetest::GuideTest;

mvGuideLine horizontalAt(double y, uint flags = mvSnaps::Horizontal, int style = gsPageGuideline)
{
    return mvGuideLine(QPointF(0, y), QPointF(100, y), flags, style);
}

mvGuideLine verticalAt(double x, int style = gsPageGuideline)
{
    return mvGuideLine(QPointF(x, 0), QPointF(x, 100), mvSnaps::Vertical, style);
}

// A point 10 from the line: a marker 14 away wins (10 is not under 14 / 1.5), one 16
// away loses to the line.
TEST_F(GuideTest, MarkersWinUnlessTheLineIsClearlyNearer)
{
    const struct {
        double markerDistance;
        double expected;
        QPointF offset;
    } cases[] = {{14, 14, {14, -10}}, {16, 10, {0, -10}}};
    for (const auto &c : cases) {
        mvGuideLine guide = horizontalAt(0);
        const QPointF point(50, 10);
        guide.addMarkerAt(QPointF(50 + std::sqrt(c.markerDistance * c.markerDistance - 100), 0), 0,
                          mvSnaps::HandMarker);
        EXPECT_NEAR(guide.distanceTo(point, 0), c.expected, 1e-9) << c.markerDistance;
        const QPointF offset = guide.offsetTo(point, 0);
        EXPECT_NEAR(std::hypot(offset.x(), offset.y()), c.expected, 1e-9) << c.markerDistance;
        EXPECT_NEAR(offset.y(), c.offset.y(), 1e-9) << c.markerDistance;
    }
}

TEST_F(GuideTest, PlainGuideAnswersThePerpendicularDistance)
{
    mvGuideLine guide(QPointF(0, 0), QPointF(100, 100), 0);
    EXPECT_NEAR(guide.distanceTo(QPointF(100, 0), 0), 100 * M_SQRT1_2, 1e-9);
    const QPointF offset = guide.offsetTo(QPointF(100, 0), 0);
    EXPECT_NEAR(offset.x(), -50, 1e-9);
    EXPECT_NEAR(offset.y(), 50, 1e-9);
}

TEST_F(GuideTest, EndPointsOfAVectorGuideAreTargets)
{
    mvGuideLine guide(QPointF(0, 0), QPointF(100, 0), mvSnaps::Vector);
    EXPECT_NEAR(guide.distanceTo(QPointF(103, 4), 0), 5, 1e-9); // 4 is not under 5 / 1.5
    EXPECT_EQ(guide.offsetTo(QPointF(103, 4), 0), QPointF(-3, -4));
    EXPECT_NEAR(guide.distanceTo(QPointF(97, 2), 0), 2, 1e-9);
    EXPECT_EQ(guide.offsetTo(QPointF(99, 1), 0), QPointF(1, -1)); // sqrt(2) is not under 1 * 1.5
}

TEST_F(GuideTest, DegenerateGuideIsItsBasePoint)
{
    mvGuideLine guide(QPointF(5, 5), QPointF(5.005, 5), 0);
    EXPECT_NEAR(guide.distanceTo(QPointF(25, 5), 0), 20, 1e-9);
    EXPECT_EQ(guide.offsetTo(QPointF(25, 5), 0), QPointF(-20, 0));
}

// Distance and offset both go to the nearest point of a short guide's segment.
TEST_F(GuideTest, ShortGuideSnapsToItsSegment)
{
    mvGuideLine guide(QPointF(0, 50), QPointF(100, 50), mvSnaps::Horizontal | mvSnaps::ShortGuideline);
    guide.addMarkerAt(QPointF(100, 50), 0, mvSnaps::HandMarker);
    guide.lineImpl()->update();
    const QPointF beyondTheEnd(170, 60); // the segment ends at (150, 50)
    EXPECT_NEAR(guide.distanceTo(beyondTheEnd, 0), std::hypot(20, 10), 1e-9);
    EXPECT_EQ(guide.offsetTo(beyondTheEnd, 0), QPointF(-20, -10));
}

TEST_F(GuideTest, ExtensionLineIsATarget)
{
    mvGuideLine guide = horizontalAt(0, 0);
    guide.setExtPosition(20, false);
    EXPECT_NEAR(guide.distanceTo(QPointF(7, 18), 0), 2, 1e-9);
    EXPECT_NEAR(guide.offsetTo(QPointF(7, 18), 0).y(), 2, 1e-9);
}

TEST_F(GuideTest, MeasureModesAnswerAlongAnAxis)
{
    const struct {
        mvGuideLine guide;
        uint mode;
        double expected;
    } cases[] = {{horizontalAt(100), 64, 60},
                 {horizontalAt(100), 128, -1},
                 {verticalAt(10), 128, 7},
                 {verticalAt(10), 64, -1},
                 {horizontalAt(100), 192, -1}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.guide.distanceTo(QPointF(3, 40), c.mode), c.expected) << c.mode;
    EXPECT_EQ(horizontalAt(100).measureOffset(QPointF(3, 40), 64), QPointF(0, 60));
    EXPECT_EQ(horizontalAt(100).measureOffset(QPointF(3, 40), 128), QPointF());
    EXPECT_NEAR(GuideLineImpl::distanceToLineAt(QPointF(0, 10), QPointF(), 0), 10, 1e-9);
}

TEST_F(GuideTest, SortPutsStylesThenHorizontalsLargerFirst)
{
    mvGuideLine high = horizontalAt(200);
    mvGuideLine low = horizontalAt(100);
    mvGuideLine vertical = verticalAt(5);
    mvGuideLine smart = horizontalAt(0, mvSnaps::Horizontal, gsSmartPosition);
    mvGuideLine slanted(QPointF(), QPointF(50, 60), mvSnaps::Vector);

    QList<mvGuideLine> guides{low, mvGuideLine(), vertical, slanted, high, smart};
    mvGuideLine::sortGuideLines(guides, true);
    EXPECT_EQ(guides, (QList<mvGuideLine>{smart, high, low, slanted, vertical, mvGuideLine()}));

    QList<mvGuideLine> descending{high, low};
    mvGuideLine::sortGuideLines(descending, false);
    EXPECT_EQ(descending, (QList<mvGuideLine>{low, high}));
}

TEST_F(GuideTest, SortOrdersBasicFontGuidesByName)
{
    mvGuideLine ascender = horizontalAt(700, mvSnaps::Horizontal, gsBasicFontGuideline);
    ascender.setName(QStringLiteral("ascender"));
    mvGuideLine baseline = horizontalAt(0, mvSnaps::Horizontal, gsBasicFontGuideline);
    baseline.setName(QStringLiteral("baseline"));
    QList<mvGuideLine> guides{baseline, ascender};
    mvGuideLine::sortGuideLines(guides, false);
    EXPECT_EQ(guides, (QList<mvGuideLine>{ascender, baseline}));
}

TEST_F(GuideTest, TransformLeavesBoundNodesToTheirTargets)
{
    mvGuideLine free(QPointF(0, 0), QPointF(100, 0), mvSnaps::Vector);
    free.setExtPosition(10, false);
    free.applyTransform(QTransform::fromTranslate(10, 0).scale(2, 2));
    EXPECT_EQ(free.centerPoint(), QPointF(10, 0));
    EXPECT_EQ(free.vectorPoint(), QPointF(210, 0));
    EXPECT_NEAR(free.extPosition(), 20, 1e-9);

    mvGuideLine bound(QPointF(0, 0), QPointF(100, 0), mvSnaps::Vector);
    bound.attachBaseNode(mvNode(new guidetest::FollowingNodeImpl(QPointF(3, 4), NodeType::On)), false);
    bound.applyTransform(QTransform::fromTranslate(10, 0));
    EXPECT_EQ(bound.centerPoint(), QPointF(3, 4));
}

TEST_F(GuideTest, CloneCopiesLooksAndSharesBoundNodesButNotMarkers)
{
    mvGuideLine guide(QPointF(0, 0), QPointF(100, 0), mvSnaps::Horizontal, gsGlyphGuideline);
    guide.setName(QStringLiteral("cap"));
    guide.setColor(Qt::red);
    guide.setHint(true);
    guide.setTags({QStringLiteral("a")});
    guide.addMarkerAt(QPointF(40, 0), 0, mvSnaps::HandMarker);
    const mvNode base(new guidetest::FollowingNodeImpl(QPointF(0, 0), NodeType::On));
    guide.attachBaseNode(base, false);
    guide.setExpression(QStringLiteral("capHeight"), false);

    const mvGuideLine copy = guide.clone();
    EXPECT_EQ(copy.typeId(), ModelType::GuideLine);
    EXPECT_EQ(copy.name(), QStringLiteral("cap"));
    EXPECT_EQ(copy.color(), QColor(Qt::red));
    EXPECT_TRUE(copy.isHint());
    EXPECT_EQ(copy.style(), gsGlyphGuideline);
    EXPECT_EQ(copy.snapFlags(), guide.snapFlags());
    EXPECT_EQ(copy.tags(), guide.tags());
    EXPECT_EQ(copy.center(), base);
    EXPECT_TRUE(copy.markers().isEmpty());
    EXPECT_EQ(copy.expression().expression(), QStringLiteral("capHeight"));
    EXPECT_NE(copy.expression(), guide.expression());
    EXPECT_TRUE(guide.copyAsGuideLine().tags().isEmpty());
}

TEST_F(GuideTest, DisconnectedGuideStaysWhereItWas)
{
    mvGuideLine guide(QPointF(0, 0), QPointF(100, 50), mvSnaps::Vector);
    const mvNode base(new guidetest::FollowingNodeImpl(QPointF(5, 5), NodeType::On));
    guide.attachBaseNode(base, false);
    guide.disconnectFromContour();
    EXPECT_NE(guide.center(), base);
    EXPECT_EQ(guide.center().typeId(), ModelType::Node);
    EXPECT_EQ(guide.centerPoint(), QPointF(5, 5));
    EXPECT_EQ(guide.vectorPoint(), QPointF(105, 55));
}

TEST_F(GuideTest, VisitingReachesBaseThenVectorNode)
{
    class Collector : public Visitor {
    public:
        void visit(mvObject &object) override { seen.append(object); }
        QList<mvObject> seen;
    } collector;
    mvGuideLine guide = horizontalAt(3);
    guide.accept(collector);
    EXPECT_EQ(collector.seen, (QList<mvObject>{guide, guide.center(), guide.vector()}));
}

TEST_F(GuideTest, PageNamesGoOnAfterTheHighestExistingOne)
{
    const int next = mvGuideLine::counterPaper() + 1;
    EXPECT_EQ(mvGuideLine::counterPaper(), next);

    mvGuideLine named = horizontalAt(0);
    named.setName(QStringLiteral("p%1").arg(next + 40));
    mvGuideLine lower = horizontalAt(0);
    lower.setName(QStringLiteral("p%1").arg(next + 2));
    mvGuideLine glyphGuide = horizontalAt(0, mvSnaps::Horizontal, gsGlyphGuideline);
    glyphGuide.setName(QStringLiteral("p%1").arg(next + 90));
    mvGuideLine other = horizontalAt(0);
    other.setName(QStringLiteral("p99999999999"));
    mvGuideLine::continueCounterPaper({named, lower, glyphGuide, other, mvGuideLine()});

    EXPECT_EQ(mvGuideLine::counterPaper(), next + 41);
}

TEST_F(GuideTest, TypedHandleOfAnotherObjectIsNull)
{
    const mvObject node = mvNode(QPointF(), NodeType::On);
    EXPECT_TRUE(mvGuideLine(node).isNull());
    EXPECT_TRUE(mvSnapLine(node).isNull());
    EXPECT_EQ(mvGuideLine(node).distanceTo(QPointF(), 0), 1e10);
    EXPECT_TRUE(mvGuideLine::isGuideLine(horizontalAt(1)));
}

} // namespace guidelinetest
