#include "model/commands/CommandRunner.h"
#include "model/commands/Commands.h"
#include "model/core/ChangesController.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A command that logs its runs under its label.
class LoggedCommand : public CommandImpl {
public:
    LoggedCommand(QString label, QStringList *journal, bool glyphs = false)
        : label(std::move(label)), journal(journal), glyphs(glyphs)
    {
    }

    void execute() override { journal->append("execute " + label); }
    void undo() override { journal->append("undo " + label); }
    bool needsGlyphsUpdate() const override
    {
        journal->append("asked " + label);
        return glyphs;
    }

    QString label;
    QStringList *journal;
    bool glyphs;
};

// An object with a history and nothing else.
class Sheet : public HistObjectImpl {};

class Commands : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "model_commands_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        connection = QObject::connect(runner, &mvCommandRunner::commandRecorded,
                                      [this](const QString &title, uint ix, const QList<mvObject> &objects) {
                                          recorded << QStringLiteral("%1 at %2 for %3").arg(title).arg(ix).arg(objects.size());
                                      });
    }
    void TearDown() override
    {
        QObject::disconnect(connection);
        mvChangesController::instance()->flushChanges();
    }

    mvCommand logged(const QString &label, bool glyphs = false)
    {
        return mvCommand(new LoggedCommand(label, &journal, glyphs));
    }

    static HistObjectImpl &history(const mvObject &object) { return *object.implAs<HistObjectImpl>(); }

    mvCommandRunner *runner = mvCommandRunner::instance();
    QStringList journal;
    QStringList recorded;
    QMetaObject::Connection connection;
};

TEST_F(Commands, EmptyBatchDoesNothing)
{
    mvCommands batch({});
    batch.command()->execute();
    batch.command()->undo();
    EXPECT_FALSE(batch.command()->needsGlyphsUpdate());
    EXPECT_TRUE(batch.command()->objects.isEmpty());
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(Commands, BatchRunsMembersInOrderAndUndoesThemBackwards)
{
    mvCommands inner({logged("2"), logged("3")});
    mvCommands batch({logged("1"), inner, logged("4")});
    batch.command()->execute();
    batch.command()->undo();
    EXPECT_EQ(journal, (QStringList{"execute 1", "execute 2", "execute 3", "execute 4", "undo 4", "undo 3", "undo 2",
                                    "undo 1"}));
}

TEST_F(Commands, BatchStopsAskingAtTheFirstMemberThatNeedsGlyphUpdates)
{
    mvCommands batch({logged("1"), logged("2", true), logged("3")});
    EXPECT_TRUE(batch.command()->needsGlyphsUpdate());
    EXPECT_EQ(journal, (QStringList{"asked 1", "asked 2"}));
}

TEST_F(Commands, BatchListsTheObjectsOfItsMembers)
{
    mvObject a(new Sheet), b(new Sheet);
    mvCommand first = logged("1"), second = logged("2");
    first.command()->objects = {a, b};
    second.command()->objects = {a};
    mvCommands batch({first, second});
    EXPECT_EQ(batch.command()->objects, (QList<mvObject>{a, b, a}));
}

TEST_F(Commands, UndoingTwoStepsAndRedoingOne)
{
    mvObject sheet(new Sheet);
    history(sheet).checkInitHistoryState(0);
    runner->executeObjectCommandRequest("Older", sheet, logged("older"));
    runner->executeObjectCommandRequest("Newer", sheet, logged("newer"));
    const uint newer = history(sheet).currentHistoryIx();
    ASSERT_TRUE(history(sheet).restoreHistoryState(newer - 2));
    ASSERT_TRUE(history(sheet).restoreHistoryState(newer - 1));
    EXPECT_EQ(journal, (QStringList{"execute older", "execute newer", "undo newer", "undo older", "execute older"}));
    EXPECT_EQ(recorded.size(), 2);
}

TEST_F(Commands, RunningInAnObjectRecordsIndicesAndDropsTheRedoPart)
{
    mvObject sheet(new Sheet);
    history(sheet).checkInitHistoryState(runner->lastHistoryIx());
    mvCommand first = logged("1");
    runner->executeObjectCommandRequest("First", sheet, first);
    const uint firstIx = history(sheet).currentHistoryIx();
    EXPECT_EQ(static_cast<uint>(first.command()->historyIx), firstIx);
    EXPECT_EQ(static_cast<uint>(first.command()->prevHistoryIx), history(sheet).initialHistoryIx());

    history(sheet).restoreHistoryState(history(sheet).initialHistoryIx());
    runner->executeObjectCommandRequest("Second", sheet, logged("2"));
    EXPECT_FALSE(history(sheet).historyStates(false).contains(firstIx));
    EXPECT_EQ(history(sheet).historyStateCount(), 2);
}

TEST_F(Commands, ObjectWithoutHistoryDoesNotRunTheCommandButTheStepIsAnnounced)
{
    mvObject plain(new ObjectImpl);
    runner->executeObjectCommandRequest("Plain", plain, logged("1"));
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(recorded.size(), 1);
}

// Listed objects share one run: execute() once, a state in every history, undone once.
TEST_F(Commands, CommandForListedObjectsRunsOnceAndIsRecordedInEach)
{
    mvObject a(new Sheet), b(new Sheet), plain(new ObjectImpl);
    history(a).checkInitHistoryState(0);
    history(b).checkInitHistoryState(0);
    mvCommand command = logged("guide");
    command.command()->objects = {a, plain, b, a};
    runner->executeCommandRequest("Add guide", command);
    const uint ix = history(a).currentHistoryIx();
    EXPECT_EQ(journal, QStringList{"execute guide"});
    EXPECT_EQ(history(b).currentHistoryIx(), ix);
    EXPECT_TRUE(history(a).hasHistoryState(ix));
    EXPECT_TRUE(history(b).hasHistoryState(ix));
    EXPECT_EQ(recorded, QStringList{QStringLiteral("Add guide at %1 for 4").arg(ix)});

    history(a).restoreHistoryState(0);
    history(b).restoreHistoryState(0);
    EXPECT_EQ(journal, (QStringList{"execute guide", "undo guide"}));

    // The command holds the objects and their histories hold the command: releasing the
    // objects drops their histories and ends the cycle.
    a.release();
    b.release();
}

TEST_F(Commands, CommandListingNoObjectsNeverRuns)
{
    runner->executeCommandRequest("Nothing", logged("1"));
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(recorded.isEmpty());
}

} // namespace
