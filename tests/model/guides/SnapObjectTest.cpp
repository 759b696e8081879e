#include "GuideTestSupport.h"

#include "model/guides/SnapObjectImpl.h"

namespace snapobjecttest {

using guidetest::CountingGuideImpl;
using guidetest::GuideTest;

// Stands in for the canvas item of a guide line: it refers to the line and counts the
// redraw requests it gets.
class FakeGuideItem : public ObjectImpl {
public:
    int typeId() const override { return 1027; }
    void notifyChanged() override { ++redraws; }
    int redraws = 0;
};

// The neutral answers of the base, seen through a snap object that adds nothing.
class BareSnapObject : public SnapObjectImpl {
public:
    quintptr getHashCode() const override { return 1; }
};

TEST(SnapStyleTexts, ShortTextsParseExactly)
{
    const struct {
        const char *text;
        int style;
    } cases[] = {{"shape", gsShapeGuideline}, {"element", gsShapeGuideline}, {"page", gsPageGuideline},
                 {"stem", gsSmartStem},       {"Shape", gsUndefined},       {"PAGE", gsUndefined},
                 {"", gsUndefined}};
    for (const auto &c : cases)
        EXPECT_EQ(snapStyleFromShortText(QString::fromLatin1(c.text)), c.style) << c.text;
}

TEST(SnapStyleTexts, DisplayAndXmlTextsRoundTrip)
{
    EXPECT_EQ(snapStyleDisplayText(gsShapeGuideline), QStringLiteral("Element"));
    EXPECT_EQ(snapStyleXmlText(gsPageGuideline), QStringLiteral("PageGuideline"));
    EXPECT_TRUE(snapStyleDisplayText(300).isEmpty());
    for (int style : {256, 257, 258, 259, 260, 261, 512, 513, 514, 515, 516, 517}) {
        EXPECT_EQ(snapStyleFromXmlText(snapStyleXmlText(style)), style);
        EXPECT_EQ(snapStyleFromShortText(snapStyleShortText(style)), style);
    }
}

TEST_F(GuideTest, SetSnapFlagReplacesTheRoleOnceAndTellsOnce)
{
    auto *impl = guidetest::countingHorizontal(QPointF());
    mvSnapObject guide(impl);
    guide.setSnapFlags(0x4080);
    const int version = guide.structVersion();
    impl->notifications = 0;

    guide.setSnapFlag(mvSnaps::RoleOrdinates, mvSnaps::Horizontal);

    EXPECT_EQ(guide.snapFlags(), 0x2080u);
    EXPECT_EQ(guide.structVersion(), version + 1);
    EXPECT_EQ(impl->notifications, 1);
}

TEST_F(GuideTest, SetSnapFlagValueClearsTheRoleSilently)
{
    auto *impl = guidetest::countingHorizontal(QPointF());
    mvSnapObject guide(impl);
    guide.setSnapFlags(0x4080);
    const int version = guide.structVersion();
    impl->notifications = 0;

    guide.setSnapFlagValue(mvSnaps::RoleOrdinates, false);

    EXPECT_EQ(guide.snapFlags(), 0x0080u);
    EXPECT_EQ(guide.structVersion(), version + 1);
    EXPECT_EQ(impl->notifications, 0);
}

TEST_F(GuideTest, HintAndZoneExcludeEachOther)
{
    mvGuideLine guide = mvGuideLine::createInstance();
    guide.setZone(true);
    guide.setHint(true);
    EXPECT_TRUE(guide.isHint());
    EXPECT_FALSE(guide.isZone());
    guide.setZone(true);
    guide.setHint(false);
    EXPECT_TRUE(guide.isZone());
    EXPECT_FALSE(mvSnapObject().isHint());
}

TEST_F(GuideTest, MeasurementLineIsAHorizontalCustomGuideNamedM)
{
    const struct {
        const char *name;
        uint direction;
        bool measurement;
    } cases[] = {{"m", mvSnaps::Horizontal, true},
                 {"M", mvSnaps::Horizontal, false},
                 {"m ", mvSnaps::Horizontal, false},
                 {"m", mvSnaps::Vertical, false}};
    for (const auto &c : cases) {
        mvGuideLine guide(QPointF(), QPointF(100, 0), c.direction, gsCustomFontGuideline);
        guide.setName(QString::fromLatin1(c.name));
        EXPECT_EQ(guide.isMeasurementLine(), c.measurement) << c.name << " " << c.direction;
    }
}

TEST_F(GuideTest, InUseRedrawsLinkedItemsOnlyOnAChange)
{
    mvGuideLine guide(QPointF(), QPointF(100, 0), mvSnaps::Horizontal);
    auto *item = new FakeGuideItem;
    mvObject itemHandle(item);
    item->addReference(guide);

    guide.setInUse(true, true);
    guide.setInUse(true, true);
    EXPECT_EQ(item->redraws, 1);
    guide.setInUse(false, false);
    EXPECT_EQ(item->redraws, 1);
    EXPECT_FALSE(guide.isInUse());
}

TEST_F(GuideTest, BareSnapObjectAnswersNeutrally)
{
    mvSnapObject object(new BareSnapObject);
    EXPECT_EQ(object.distanceTo(QPointF(3, 4), 0), 1e10);
    EXPECT_EQ(object.offsetTo(QPointF(3, 4), 0), QPointF());
    EXPECT_EQ(object.structVersion(), 1);
}

TEST_F(GuideTest, ConstraintsRemoveTheFirstSameEntry)
{
    mvGuideLine guide = mvGuideLine::createInstance();
    mvObject anchor(new BareSnapObject);
    guide.addConstraint(anchor);
    guide.addConstraint(anchor);
    EXPECT_TRUE(guide.removeConstraint(anchor));
    EXPECT_EQ(guide.constraints().size(), 1);
    EXPECT_TRUE(guide.removeConstraint(anchor));
    EXPECT_FALSE(guide.removeConstraint(anchor));
}

TEST_F(GuideTest, OwnerIsHeldWithoutKeepingItAlive)
{
    mvGuideLine guide = mvGuideLine::createInstance();
    {
        mvObject holder(new BareSnapObject);
        guide.setOwnerObject(holder);
        EXPECT_EQ(guide.ownerObject(), holder);
    }
    EXPECT_TRUE(guide.ownerObject().isNull());
}

} // namespace snapobjecttest
