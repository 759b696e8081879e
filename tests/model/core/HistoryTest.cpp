#include "CoreTestObjects.h"
#include "HistoryTestObjects.h"

#include "model/core/ChangesController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using coretest::AddCommand;
using coretest::Counter;

class History : public ::testing::Test {
protected:
    void SetUp() override { coretest::ensureApplication(); }
    void TearDown() override { mvChangesController::instance()->flushChanges(); }

    // Snapshot states with the given indices, the counter showing each index as its value.
    void snapshotsAt(std::initializer_list<uint> indices)
    {
        for (uint index : indices) {
            counter().value = static_cast<int>(index);
            counter().createHistoryState(index);
        }
    }

    mvObject command(int amount) { return mvObject(new AddCommand(&counter(), amount, &journal)); }

    QList<uint> sortedStates(bool accepted = false) const
    {
        QList<uint> ids = counter().historyStates(accepted).values();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    Counter &counter() const { return *object.implAs<Counter>(); }

    mvObject object{new Counter};
    QStringList journal;
};

TEST_F(History, RestoreTakesTheLatestStateAtOrBelowTheTarget)
{
    snapshotsAt({0, 3, 7});
    struct Step {
        uint target;
        bool result;
        uint current;
    };
    const Step steps[] = {{5, true, 3}, {9, true, 7}, {8, false, 7}, {4, true, 3}, {3, false, 3}, {0, true, 0}};
    for (const Step &step : steps) {
        EXPECT_EQ(counter().restoreHistoryState(step.target), step.result) << step.target;
        EXPECT_EQ(counter().currentHistoryIx(), step.current) << step.target;
        EXPECT_EQ(counter().value, static_cast<int>(step.current)) << step.target;
    }
}

TEST_F(History, TargetBelowEveryStateRestoresNothing)
{
    snapshotsAt({4, 6});
    EXPECT_FALSE(counter().restoreHistoryState(2));
    EXPECT_EQ(counter().currentHistoryIx(), 6u);
    EXPECT_EQ(counter().restores, 0);
    EXPECT_FALSE(mvObject(new Counter).implAs<Counter>()->restoreHistoryState(1));
}

TEST_F(History, ClearAboveKeepsStatesUpToTheLowerOfCurrentAndLimit)
{
    snapshotsAt({0, 3, 5, 8});
    counter().clearAboveHistory(4);
    EXPECT_EQ(sortedStates(), (QList<uint>{0, 3}));
    EXPECT_EQ(counter().currentHistoryIx(), 3u);

    const mvObject otherHandle(new Counter);
    Counter &other = *otherHandle.implAs<Counter>();
    for (uint index : {0u, 3u, 5u, 8u})
        other.createHistoryState(index);
    other.restoreHistoryState(2);
    other.clearAboveHistory(4);
    EXPECT_EQ(other.historyStates(false), QSet<uint>{0});
    EXPECT_EQ(other.currentHistoryIx(), 0u);
}

TEST_F(History, InitialStateAndSavedIndex)
{
    counter().checkInitHistoryState(5);
    counter().checkInitHistoryState(6);
    EXPECT_EQ(sortedStates(), QList<uint>{5});
    EXPECT_EQ(counter().savedHistoryIx(), 5u);
    EXPECT_EQ(counter().initialHistoryIx(), 5u);
    EXPECT_FALSE(counter().hasHistoryState(5));
    EXPECT_FALSE(counter().hasChanges());

    snapshotsAt({6});
    EXPECT_TRUE(counter().hasHistoryState(6));
    EXPECT_TRUE(counter().hasChanges());
    counter().markSaved();
    EXPECT_FALSE(counter().hasChanges());
    counter().restoreHistoryState(5);
    EXPECT_TRUE(counter().hasChanges());
    EXPECT_EQ(sortedStates(true), QList<uint>{5});
}

TEST_F(History, SecondStateOfOneIndexReplacesTheFirst)
{
    snapshotsAt({0, 2});
    counter().value = 20;
    counter().createHistoryState(2);
    EXPECT_EQ(counter().historyStateCount(), 2);
    snapshotsAt({3});
    counter().restoreHistoryState(2);
    EXPECT_EQ(counter().value, 20);
}

TEST_F(History, ClearHistoryLeavesOneInitialStateAtZero)
{
    counter().clearHistory();
    EXPECT_FALSE(counter().hasHistoryStates());
    snapshotsAt({2, 4});
    counter().markSaved();
    counter().clearHistory();
    EXPECT_EQ(sortedStates(), QList<uint>{0});
    EXPECT_EQ(counter().currentHistoryIx(), 0u);
    EXPECT_EQ(counter().savedHistoryIx(), 0u);
}

TEST_F(History, CommandsReplayForwardAndUndoBackward)
{
    snapshotsAt({0});
    mvObject first = command(1), second = command(10);
    counter().executeCommand(1, first);
    counter().executeCommand(2, second);
    EXPECT_EQ(first.implAs<AddCommand>()->previousIx, 0u);
    EXPECT_EQ(second.implAs<AddCommand>()->previousIx, 1u);
    EXPECT_EQ(second.implAs<AddCommand>()->historyIx, 2u);
    EXPECT_EQ(counter().value, 11);

    journal.clear();
    EXPECT_TRUE(counter().restoreHistoryState(0));
    EXPECT_EQ(journal, (QStringList{"undo 10", "undo 1"}));
    EXPECT_EQ(counter().restores, 1);
    EXPECT_EQ(counter().value, 0);

    journal.clear();
    EXPECT_TRUE(counter().restoreHistoryState(2));
    EXPECT_EQ(journal, (QStringList{"execute 1", "execute 10"}));
    EXPECT_EQ(counter().value, 11);

    journal.clear();
    counter().restoreHistoryState(1);
    counter().restoreHistoryState(2);
    EXPECT_EQ(journal, (QStringList{"undo 10", "execute 10"}));
}

// The command runs with the first history; the second only marks the step.
TEST_F(History, RecordedCommandStateNeverRunsItsCommand)
{
    snapshotsAt({0});
    const mvObject otherHandle(new Counter);
    Counter &other = *otherHandle.implAs<Counter>();
    other.checkInitHistoryState(0);
    mvObject shared = command(4);
    counter().executeCommand(1, shared);
    other.recordCommand(1, shared);
    EXPECT_EQ(other.currentHistoryIx(), 1u);
    EXPECT_TRUE(other.hasHistoryState(1));
    journal.clear();
    EXPECT_TRUE(other.restoreHistoryState(0));
    EXPECT_TRUE(counter().restoreHistoryState(0));
    EXPECT_EQ(journal, QStringList{"undo 4"});
    EXPECT_TRUE(other.restoreHistoryState(1));
    EXPECT_TRUE(counter().restoreHistoryState(1));
    EXPECT_EQ(journal, (QStringList{"undo 4", "execute 4"}));
}

TEST_F(History, BackToACommandStateFromASnapshotReplaysFromTheSnapshotBelow)
{
    snapshotsAt({0});
    counter().executeCommand(1, command(1));
    counter().value = 50;
    counter().createHistoryState(2);
    journal.clear();
    EXPECT_TRUE(counter().restoreHistoryState(1));
    EXPECT_EQ(counter().value, 1);
    EXPECT_EQ(counter().currentHistoryIx(), 1u);
}

// Empty, foreign and broken snapshots fail; a broken one leaves the object as it was.
TEST_F(History, FailedSnapshotRestoresAnswerFalseAndKeepTheObject)
{
    counter().value = 9;
    for (const char *bytes : {"", "foreign", "broken"}) {
        EXPECT_FALSE(counter().restoreFromBlock(Counter::snapshot(bytes))) << bytes;
        EXPECT_EQ(counter().value, 9) << bytes;
    }
    EXPECT_FALSE(object.isChanged());
    EXPECT_TRUE(counter().restoreFromBlock(Counter::snapshot("4")));
    EXPECT_TRUE(object.isChanged());
}

TEST_F(History, FailedForwardRestoreStopsAtTheLastStateApplied)
{
    snapshotsAt({0});
    counter().executeCommand(1, command(1));
    counter().value = 50;
    counter().createHistoryState(2);
    counter().executeCommand(3, command(3));
    ASSERT_TRUE(counter().restoreHistoryState(0));
    EXPECT_EQ(counter().value, 0);

    counter().failOn = "50";
    EXPECT_FALSE(counter().restoreHistoryState(3));
    EXPECT_EQ(counter().currentHistoryIx(), 1u);
    EXPECT_EQ(counter().value, 1);
}

} // namespace
