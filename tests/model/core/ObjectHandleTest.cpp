#include "CoreTestObjects.h"

#include "model/core/ChangesController.h"
#include "model/core/ObjectRegistry.h"

#include <gtest/gtest.h>

namespace {

using coretest::makeProbe;
using coretest::probe;

class ObjectHandle : public ::testing::Test {
protected:
    void SetUp() override { coretest::ensureApplication(); }
    void TearDown() override { mvChangesController::instance()->flushChanges(); }

    bool deleted(const QString &label) const { return journal.contains(label + ":deleted"); }

    QStringList journal;
};

TEST_F(ObjectHandle, CopiesAndAssignmentsCountStrongReferencesOnly)
{
    mvObject a = makeProbe("a", &journal);
    EXPECT_EQ(a.refCnt(), 1);
    mvObject same = a;
    EXPECT_EQ(a.refCnt(), 2);
    same = a;
    a = same;
    EXPECT_EQ(a.refCnt(), 2);

    mvObject weak = a;
    weak.setWeak(true);
    EXPECT_EQ(a.refCnt(), 2);
    EXPECT_TRUE(weak == a);

    mvObject copyOfWeak = weak;
    EXPECT_FALSE(copyOfWeak.isWeak());
    EXPECT_EQ(a.refCnt(), 3);

    a.reset();
    same.reset();
    EXPECT_FALSE(deleted("a"));
    copyOfWeak.reset();
    EXPECT_TRUE(deleted("a"));
}

TEST_F(ObjectHandle, WeakHandleReadsNullOnceItsObjectIsGone)
{
    mvObject weak;
    {
        mvObject a = makeProbe("a", &journal);
        weak = a;
        weak.setWeak(true);
        ASSERT_TRUE(weak.isWeak());
    }
    EXPECT_TRUE(deleted("a"));
    EXPECT_TRUE(weak.isNull());
    EXPECT_TRUE(mvObject(weak).isNull());
    EXPECT_EQ(weak.name(), QString());
}

TEST_F(ObjectHandle, OnlyStrongHandleMadeWeakKeepsObjectUntilStrongReferenceIsDroppedAgain)
{
    mvObject a = makeProbe("a", &journal);
    a.setWeak(true);
    EXPECT_FALSE(deleted("a"));
    EXPECT_EQ(a.refCnt(), 0);
    { mvObject strong = a; }
    EXPECT_TRUE(deleted("a"));
    EXPECT_TRUE(a.isNull());
}

TEST_F(ObjectHandle, AssignmentToWeakHandleKeepsItWeak)
{
    mvObject a = makeProbe("a", &journal);
    mvObject b = makeProbe("b", &journal);
    mvObject weak = a;
    weak.setWeak(true);
    weak = b;
    EXPECT_TRUE(weak.isWeak());
    EXPECT_TRUE(weak == b);
    EXPECT_EQ(b.refCnt(), 1);
    weak.setWeak(false);
    EXPECT_EQ(b.refCnt(), 2);
}

// The old object may own the new one: the new one is held before the old one goes.
TEST_F(ObjectHandle, RebindingToAnObjectOwnedByTheOldOneKeepsTheNewOne)
{
    mvObject parent = makeProbe("parent", &journal);
    probe(parent).children.append(makeProbe("child", &journal));
    parent = mvObject(probe(parent).children.front());
    EXPECT_TRUE(deleted("parent"));
    EXPECT_FALSE(deleted("child"));
    EXPECT_EQ(probe(parent).label, "child");
}

TEST_F(ObjectHandle, LastReleaseUnlinksThenAnnouncesThenDeletes)
{
    mvObject a = makeProbe("a", &journal);
    mvObject b = makeProbe("b", &journal);
    b.impl()->addReference(a);
    bool linkedAtAnnouncement = true;
    probe(b).onAboutToDelete = [&](coretest::Probe &self) {
        linkedAtAnnouncement = self.refersTo(a.impl());
        mvObject temporary(&self); // must not start a second deletion
    };
    b.reset();
    EXPECT_EQ(journal, (QStringList{"b:aboutToDelete", "b:deleted"}));
    EXPECT_FALSE(linkedAtAnnouncement);
    EXPECT_EQ(a.impl()->extraIfAny(), nullptr);
}

TEST_F(ObjectHandle, IdsAreSerialsResolvedWhileTheObjectLives)
{
    mvObject a = makeProbe("a", &journal);
    mvObject b = makeProbe("b", &journal);
    const objId first = a.id();
    const objId second = b.id();
    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
    EXPECT_EQ(a.id(), first);
    EXPECT_TRUE(ObjectRegistry::instance().find(first) == a);
    EXPECT_TRUE(mvObject::haveObject(first));
    EXPECT_FALSE(mvObject::haveObject(0));
    a.reset();
    EXPECT_TRUE(ObjectRegistry::instance().find(first).isNull());
    EXPECT_FALSE(mvObject::haveObject(first));
    EXPECT_EQ(mvObject().id(), 0u);
}

TEST_F(ObjectHandle, NullHandleAnswersEmpty)
{
    mvNull none;
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.refCnt(), 0);
    EXPECT_EQ(none.typeId(), -1);
    EXPECT_TRUE(none.hasNoName());
    EXPECT_TRUE(none.clone().isNull());
    int value = 3;
    EXPECT_FALSE(none.getPropertyInt("x", value, 7));
    bool out = true;
    EXPECT_FALSE(none.getPropertyBool("x", out, false));
    EXPECT_TRUE(out);
    none.setProperty("x", 1);
    none.release();
    EXPECT_FALSE(none.setVisitTag(1));
}

TEST_F(ObjectHandle, HandlesTravelInVariants)
{
    mvObject a = makeProbe("a", &journal);
    QVariant held = QVariant::fromValue(a);
    EXPECT_EQ(QMetaType::typeName(held.userType()), QByteArray("mvObject"));
    EXPECT_EQ(a.refCnt(), 2);
    EXPECT_TRUE(mvObject(held) == a);
    EXPECT_TRUE(mvObject(QVariant(12)).isNull());
}

TEST_F(ObjectHandle, ChangeIsHandedOverOncePerCycle)
{
    auto *controller = mvChangesController::instance();
    mvObject a = makeProbe("a", &journal);
    a.changed();
    a.changed();
    EXPECT_TRUE(a.isChanged());
    EXPECT_EQ(controller->changedCount(), 1);

    mvObject quiet = makeProbe("quiet", &journal);
    quiet.setIgnoreChanges(true);
    quiet.changed();
    EXPECT_FALSE(quiet.isChanged());
    EXPECT_EQ(controller->changedCount(), 1);

    controller->flushChanges();
    EXPECT_FALSE(a.isChanged());
}

// An object wrapped by nobody yet goes to the controller, which keeps it: the
// notification does not delete the object it runs on.
TEST_F(ObjectHandle, NotificationOnAnUnheldObjectDoesNotDeleteIt)
{
    auto *object = new coretest::Probe("loose", &journal);
    object->notifyChanged();
    EXPECT_FALSE(deleted("loose"));
    EXPECT_EQ(object->refCount(), 1);
    mvChangesController::instance()->flushChanges();
    EXPECT_TRUE(deleted("loose"));
}

// A and B hold each other through attributes; only a weak handle reaches A from outside.
// Removing B's attribute through that handle ends the cycle after the call, not inside it.
TEST_F(ObjectHandle, RemovingTheLastHoldOfAnObjectThroughAWeakHandleEndsAfterTheCall)
{
    mvObject a = makeProbe("a", &journal);
    mvObject b = makeProbe("b", &journal);
    a.setProperty("b", b);
    b.setProperty("a", a);
    mvObject weak = a;
    weak.setWeak(true);
    a.reset();
    b.reset();
    ASSERT_FALSE(weak.isNull());
    weak.removeProperty("b");
    EXPECT_TRUE(deleted("a"));
    EXPECT_TRUE(deleted("b"));
    EXPECT_TRUE(weak.isNull());
}

TEST_F(ObjectHandle, CloneObjectOfReleasedSourceIsNull)
{
    mvObject a = makeProbe("a", &journal);
    mvObject target = makeProbe("t", &journal);
    a.release();
    target.cloneObject(a);
    EXPECT_TRUE(target.isNull());
    EXPECT_TRUE(deleted("t"));
}

} // namespace
