#pragma once

// What the history needs of a command held by a command state.
class HistoryCommand {
public:
    virtual ~HistoryCommand() = default;

    // Runs the command again (redo).
    virtual void replay() = 0;
    virtual void revert() = 0;
    // The history index the recording object showed before, and the command's own.
    virtual void noteRecorded(uint previousHistoryIx, uint historyIx) = 0;
};
