#pragma once

#include "model/core/Object.h"

#include <QByteArray>
#include <QList>

#include <memory>

class StorageInfo;

// One numbered state of a history object: a snapshot of the object (block 999 in the
// compact binary form, with the identity context that holds every object it wrote) or
// a command state holding the command that was run to reach it. A command listed for
// several objects runs with the history of the first; the others keep it as a recorded
// command state that marks the step without running it again.
struct HistoryState {
    enum Kind : quint8 { snapshotState = 0, commandState = 1, recordedCommandState = 2 };

    quint8 kind = snapshotState;
    uint index = 0;
    // Shared by copies of the state; null for command states.
    std::shared_ptr<StorageInfo> context;
    QByteArray bytes;
    // The command of a command state; only the first is ever run.
    QList<mvObject> commands;

    bool isCommand() const { return kind != snapshotState; }
    bool runsCommand() const { return kind == commandState; }
};
