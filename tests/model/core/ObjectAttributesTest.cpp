#include "CoreTestObjects.h"

#include "model/core/ObjectExtra.h"

#include <gtest/gtest.h>

namespace {

using coretest::makeProbe;
using coretest::probe;

class ObjectAttributes : public ::testing::Test {
protected:
    void SetUp() override { coretest::ensureApplication(); }

    bool hasRecord() const { return object.impl()->extraIfAny() != nullptr; }

    QStringList journal;
    mvObject object = makeProbe("o", &journal);
};

TEST_F(ObjectAttributes, NullValuesRemoveAndMakeNoRecord)
{
    object.setProperty("v", QVariant());
    object.setProperty("o", mvObject());
    object.setProperty("s", QVariant(QString()));
    EXPECT_FALSE(hasRecord());

    object.setProperty("v", 1);
    object.setProperty("v", QVariant());
    EXPECT_FALSE(object.hasProperty("v"));
    EXPECT_FALSE(hasRecord());
}

TEST_F(ObjectAttributes, ReadsConvertBetweenTypes)
{
    object.setProperty("int", 42);
    object.setProperty("letters", QStringLiteral("abc"));
    object.setProperty("number", 2.5);

    QString text;
    EXPECT_TRUE(object.getProperty("int", text));
    EXPECT_EQ(text, "42");

    int value = -1;
    EXPECT_TRUE(object.getPropertyInt("letters", value, 7));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(object.getPropertyInt("absent", value, 7));
    EXPECT_EQ(value, 7);

    mvObject held = makeProbe("x");
    EXPECT_TRUE(object.getProperty("number", held));
    EXPECT_TRUE(held.isNull());

    QString untouched = "keep";
    EXPECT_FALSE(object.getProperty("absent", untouched));
    EXPECT_EQ(untouched, "keep");

    QTransform transform(2, 0, 0, 2, 5, 5);
    EXPECT_TRUE(object.getProperty("letters", transform));
    EXPECT_TRUE(transform.isIdentity());
    object.setProperty("t", QTransform::fromTranslate(3, 4));
    EXPECT_TRUE(object.getProperty("t", transform));
    EXPECT_EQ(transform, QTransform::fromTranslate(3, 4));
}

TEST_F(ObjectAttributes, FlagsAreIntegersAndFalseIsNeverStored)
{
    object.setFlag("on", true);
    EXPECT_TRUE(object.flag("on"));
    object.setFlag("on", false);
    EXPECT_FALSE(object.hasProperty("on"));
    EXPECT_FALSE(object.flag("on"));
    EXPECT_FALSE(hasRecord());

    struct Case {
        QVariant stored;
        bool def;
        bool result;
        bool out;
    };
    const Case cases[] = {
        {QVariant(), true, false, true},
        {QVariant(), false, false, false},
        {QVariant(3), false, true, true},
        {QVariant(0), true, false, false},
    };
    for (const Case &c : cases) {
        object.setProperty("b", c.stored);
        bool out = !c.out;
        EXPECT_EQ(object.getPropertyBool("b", out, c.def), c.result) << c.stored.toString().toStdString();
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(ObjectAttributes, ObjectValuedAttributeHoldsItsObjectUntilTheHolderGoes)
{
    mvObject held = makeProbe("held", &journal);
    object.setProperty("h", held);
    EXPECT_EQ(held.refCnt(), 2);
    mvObject read;
    EXPECT_TRUE(object.getProperty("h", read));
    EXPECT_TRUE(read == held);
    read.reset();

    object.reset();
    EXPECT_EQ(held.refCnt(), 1);

    mvObject released = makeProbe("r");
    released.release();
    mvObject other = makeProbe("other");
    other.setProperty("r", released);
    EXPECT_FALSE(other.hasProperties());
}

TEST_F(ObjectAttributes, NamesCallNameChangedOnRealChangesOnly)
{
    object.setName(QString());
    EXPECT_FALSE(hasRecord());
    object.setName("n");
    object.setName("n");
    EXPECT_EQ(probe(object).nameChanges, 1);
    EXPECT_TRUE(object.hasName());
    object.setName(QString());
    EXPECT_EQ(probe(object).nameChanges, 2);
    EXPECT_FALSE(hasRecord());
}

TEST_F(ObjectAttributes, VisitTagLivesInTheRecord)
{
    EXPECT_FALSE(object.setVisitTag(0));
    EXPECT_TRUE(object.setVisitTag(4));
    EXPECT_FALSE(object.setVisitTag(4));
    EXPECT_EQ(object.visitTag(), 4);
    EXPECT_TRUE(object.setVisitTag(0));
    EXPECT_FALSE(hasRecord());
}

TEST_F(ObjectAttributes, ReleaseDropsAttributesAndLinksButKeepsTheName)
{
    mvObject target = makeProbe("target", &journal);
    object.setName("kept");
    object.setProperty("x", 1);
    object.impl()->addReference(target);
    object.release();
    EXPECT_FALSE(object.hasProperties());
    EXPECT_FALSE(object.impl()->refersTo(target.impl()));
    EXPECT_EQ(target.impl()->extraIfAny(), nullptr);
    EXPECT_EQ(object.impl()->name(), "kept");
    EXPECT_TRUE(object.hasNoName());
    EXPECT_EQ(object.name(), QString());

    object.setName("again");
    object.release();
    EXPECT_EQ(object.impl()->name(), "again");
}

TEST_F(ObjectAttributes, LinksAreRecordedOnBothSidesAndFreedTogether)
{
    mvObject a = makeProbe("a");
    mvObject b = makeProbe("b");
    mvObject released = makeProbe("r");
    released.release();

    a.impl()->addReference(released);
    EXPECT_EQ(a.impl()->extraIfAny(), nullptr);

    a.impl()->addReference(b);
    b.impl()->addReference(a);
    EXPECT_TRUE(b.impl()->extraIfAny()->referrers.contains(a.impl()));
    EXPECT_TRUE(a.impl()->refersTo(b.impl()));

    a.independedAll();
    EXPECT_EQ(a.impl()->extraIfAny(), nullptr);
    EXPECT_EQ(b.impl()->extraIfAny(), nullptr);

    a.impl()->addReference(b);
    a.impl()->removeReference(b);
    EXPECT_EQ(a.impl()->extraIfAny(), nullptr);
    EXPECT_EQ(b.impl()->extraIfAny(), nullptr);
}

// Many referrers switch the link set to its index; removals must keep it consistent.
TEST_F(ObjectAttributes, ManyReferrersStayConsistentThroughRemovals)
{
    QVector<mvObject> referrers;
    for (int i = 0; i < 40; ++i) {
        referrers.append(makeProbe(QString::number(i)));
        referrers.back().impl()->addReference(object);
    }
    for (int i = 0; i < 40; i += 2)
        referrers[i].impl()->removeReference(object);
    const ObjectLinks &links = object.impl()->extraIfAny()->referrers;
    EXPECT_EQ(links.size(), 20u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(links.contains(referrers[i].impl()), i % 2 == 1) << i;
    for (int i = 1; i < 40; i += 2)
        referrers[i].reset();
    EXPECT_FALSE(hasRecord());
}

} // namespace
