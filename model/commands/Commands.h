#pragma once

#include "model/commands/Command.h"

// Several commands run as one undo step: executed first to last, undone last to first.
class CommandsImpl : public CommandImpl {
public:
    explicit CommandsImpl(const QList<mvCommand> &members);

    void checkInitHistoryState(uint historyIx) override;
    void execute() override;
    void undo() override;
    bool needsGlyphsUpdate() const override;

    // Bound handles, in the order given.
    const QList<mvCommand> commands;
};

class mvCommands : public mvCommand {
public:
    // The batch also lists the objects of every member, in member order.
    explicit mvCommands(const QList<mvCommand> &members) : mvCommand(new CommandsImpl(members)) {}
};
