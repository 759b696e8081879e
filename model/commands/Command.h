#pragma once

#include "model/core/HistObjectImpl.h"
#include "model/core/HistoryCommand.h"

#include <QList>

// The base of undoable commands: font-level changes that a snapshot of one object cannot
// undo. A command is built with everything it needs, run once, kept in the history of the
// objects it changed and from then on undone and redone by those histories. It never
// snapshots itself.
class CommandImpl : public HistObjectImpl, public HistoryCommand {
public:
    // What kind of change a command makes, for the history entry.
    enum ChangeKind : int { changeGeneral = 0, changeKerning = 1, changeFeatures = 4 };

    CommandImpl() = default;

    // Only command kinds that hold a history object pass the call on.
    void checkInitHistoryState(uint historyIx) override;
    void createHistoryState(uint historyIx) override;

    // Performs the change; runs for the first run and for every redo.
    virtual void execute();
    // Reverts exactly what execute() did.
    virtual void undo();
    // Whether the package's auto layers and composite glyphs need recomputing afterwards.
    virtual bool needsGlyphsUpdate() const;

    void replay() override { execute(); }
    void revert() override { undo(); }
    void noteRecorded(uint previousHistoryIx, uint historyIx) override;

    // The objects in whose histories the command is recorded when it runs for them.
    QList<mvObject> objects;
    int prevHistoryIx = 0;
    int historyIx = 0;
    int changeKind = changeGeneral;
};

// The handle of every command kind; kinds derive their own handles from it.
class mvCommand : public mvObject {
public:
    mvCommand() = default;
    explicit mvCommand(CommandImpl *command) : mvObject(command) {}
    // Null unless the object is a command.
    explicit mvCommand(const mvObject &object) : mvObject(object.implAs<CommandImpl>()) {}

    CommandImpl *command() const { return implAs<CommandImpl>(); }
};
