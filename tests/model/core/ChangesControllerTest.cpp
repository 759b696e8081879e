#include "CoreTestObjects.h"

#include "model/core/ChangesController.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using coretest::makeProbe;
using coretest::probe;

class ChangesCycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        coretest::ensureApplication();
        connections = {
            QObject::connect(controller, &mvChangesController::beforeUpdate, [this] { journal << "beforeUpdate"; }),
            QObject::connect(controller, &mvChangesController::signalPreview,
                             [this](bool all) {
                                 journal << QStringLiteral("preview(%1)").arg(all ? "true" : "false");
                                 if (onPreview)
                                     onPreview();
                             }),
        };
    }

    void TearDown() override
    {
        for (const auto &connection : connections)
            QObject::disconnect(connection);
        if (controller->isEditing())
            controller->onEeditActionFinished();
        controller->flushChanges();
    }

    mvObject make(const QString &label, int type = 5) { return makeProbe(label, &journal, type); }

    static void refers(const mvObject &referrer, const mvObject &target) { referrer.impl()->addReference(target); }

    mvChangesController *controller = mvChangesController::instance();
    QStringList journal;
    std::function<void()> onPreview;
    QVector<QMetaObject::Connection> connections;
};

TEST_F(ChangesCycle, ChangeTravelsAlongReferrersOnceEachInOrder)
{
    mvObject a = make("A"), b = make("B"), c = make("C");
    refers(b, a);
    refers(c, b);
    a.changed();
    a.changed();
    controller->preview(false);
    EXPECT_EQ(journal, (QStringList{"beforeUpdate", "A:update", "B:update", "C:update", "preview(false)"}));
    EXPECT_FALSE(a.isChanged() || b.isChanged() || c.isChanged());
    EXPECT_EQ(controller->changedCount(), 0);
}

TEST_F(ChangesCycle, ReferrerReachedTwiceIsRefreshedOnce)
{
    mvObject a = make("A"), b = make("B"), shared = make("S");
    refers(shared, a);
    refers(shared, b);
    a.changed();
    b.changed();
    controller->preview(true);
    EXPECT_EQ(journal, (QStringList{"beforeUpdate", "A:update", "B:update", "S:update", "preview(true)"}));
}

TEST_F(ChangesCycle, SkipsIgnoredReleasedAndUntypedObjects)
{
    mvObject released = make("R"), notifier = make("N", 3), untyped = make("U", 0), invalid = make("I");
    mvObject afterNotifier = make("AN"), afterUntyped = make("AU"), afterInvalid = make("AI"), ignored = make("G");
    probe(invalid).valid = false;
    refers(afterNotifier, notifier);
    refers(afterUntyped, untyped);
    refers(afterInvalid, invalid);
    refers(ignored, notifier);
    ignored.setIgnoreChanges(true);
    for (mvObject *object : {&released, &notifier, &untyped, &invalid})
        object->changed();
    released.release();
    controller->preview(false);
    EXPECT_EQ(journal, (QStringList{"beforeUpdate", "AN:update", "AI:update", "preview(false)"}));
}

TEST_F(ChangesCycle, ListenerChangesDuringACycleRunInTheNextOne)
{
    mvObject a = make("A"), fresh = make("F");
    a.changed();
    onPreview = [&] {
        a.changed();     // already refreshed in this cycle
        fresh.changed(); // new in this cycle
        controller->preview(false); // dropped: a cycle runs
    };
    controller->preview(false);
    EXPECT_TRUE(a.isChanged());
    EXPECT_TRUE(fresh.isChanged());
    EXPECT_EQ(controller->changedCount(), 2);

    onPreview = nullptr;
    journal.clear();
    controller->preview(false);
    EXPECT_EQ(journal, (QStringList{"beforeUpdate", "F:update", "A:update", "preview(false)"}));
    EXPECT_EQ(controller->changedCount(), 0);
}

// B's refresh changes A, which the pass refreshed already: A waits for the next cycle.
TEST_F(ChangesCycle, ObjectChangedAgainLaterInThePassIsKept)
{
    mvObject a = make("A"), b = make("B");
    refers(b, a);
    a.changed();
    probe(b).onUpdate = [&a](coretest::Probe &) { a.changed(); };
    controller->preview(false);
    EXPECT_TRUE(a.isChanged());
    EXPECT_TRUE(controller->isListed(a));
    probe(b).onUpdate = nullptr;
    journal.clear();
    controller->preview(false);
    EXPECT_EQ(journal, (QStringList{"beforeUpdate", "A:update", "B:update", "preview(false)"}));
}

TEST_F(ChangesCycle, FlushFromAListenerEndsTheCycleAtOnce)
{
    mvObject a = make("A");
    a.changed();
    int listedInListener = -1;
    onPreview = [&] {
        controller->flush();
        listedInListener = controller->changedCount();
    };
    controller->preview(false);
    EXPECT_EQ(listedInListener, 0);
    EXPECT_FALSE(a.isChanged());
}

TEST_F(ChangesCycle, QueuedRemovalIsReadableByListenersAndGoneAfter)
{
    mvObject a = make("A");
    a.setProperty("before_process", QRectF(0, 0, 1, 1));
    controller->removePropertyLater("before_process", a);
    a.changed();
    bool readable = false;
    onPreview = [&] { readable = a.hasProperty("before_process"); };
    controller->preview(false);
    EXPECT_TRUE(readable);
    EXPECT_FALSE(a.hasProperty("before_process"));
}

TEST_F(ChangesCycle, RemoveChangedKeepsOrderAndIgnoresUnlisted)
{
    mvObject a = make("A"), b = make("B"), c = make("C"), outsider = make("O");
    a.changed();
    b.changed();
    c.changed();
    controller->removeChanged({outsider});
    EXPECT_EQ(controller->changedCount(), 3);
    controller->removeChanged({b});
    EXPECT_FALSE(b.isChanged());
    controller->preview(false);
    EXPECT_EQ(journal, (QStringList{"beforeUpdate", "A:update", "C:update", "preview(false)"}));
}

TEST_F(ChangesCycle, SilentUpdateLeavesObjectsListed)
{
    mvObject a = make("A");
    a.changed();
    controller->update(false);
    EXPECT_TRUE(a.isChanged());
    EXPECT_EQ(probe(a).updates, 1);
    controller->preview(false);
    EXPECT_EQ(probe(a).updates, 2);
    EXPECT_FALSE(a.isChanged());
}

TEST_F(ChangesCycle, TotalPreviewRefreshesThenRepaintsEverything)
{
    mvObject a = make("A");
    QObject::connect(controller, &mvChangesController::signalTotalPreview,
                     [this](quint64 package) { journal << QStringLiteral("total(%1)").arg(package); });
    a.changed();
    controller->totalPreview(0);
    EXPECT_EQ(journal, (QStringList{"beforeUpdate", "A:update", "total(0)", "beforeUpdate", "preview(false)"}));
    QObject::disconnect(controller, &mvChangesController::signalTotalPreview, nullptr, nullptr);
}

class SlowUpdates : public ChangesCycle {
protected:
    void SetUp() override
    {
        ChangesCycle::SetUp();
        slow.impl()->setObjectFlag(ofSlowUpdate, true);
        refers(dependent, slow);
        controller->onEditActionStarted();
        slow.changed();
        controller->preview(false);
    }

    mvObject slow = make("S");
    mvObject dependent = make("D");
};

TEST_F(SlowUpdates, HeldDuringTheDragRefreshedAloneAtRestAndWithReferrersAtTheEnd)
{
    EXPECT_EQ(journal, (QStringList{"beforeUpdate", "preview(false)"}));
    EXPECT_EQ(controller->slowCount(), 1);

    journal.clear();
    controller->onEditActionDelay();
    EXPECT_EQ(journal, (QStringList{"S:update", "beforeUpdate", "preview(false)"}));

    journal.clear();
    controller->onEeditActionFinished();
    EXPECT_EQ(journal,
              (QStringList{"beforeUpdate", "S:update", "beforeUpdate", "D:update", "preview(false)"}));
    EXPECT_EQ(controller->slowCount(), 0);
}

TEST_F(SlowUpdates, RestingMouseRefreshesAfterTheDelay)
{
    journal.clear();
    QEventLoop loop;
    QTimer::singleShot(mvChangesController::restDelayMs + 150, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(journal.contains("S:update"));
    EXPECT_FALSE(journal.contains("D:update"));
}

} // namespace
