#pragma once

#include "model/core/HistoryState.h"
#include "model/core/ObjectImpl.h"

#include <QSet>

#include <vector>

class HistoryCommand;

// The base of objects that keep numbered history states for undo: snapshots and command
// states, the index the object shows and the index at which it was saved. The history
// controller hands out the indices; an object keeps at most one state per index.
class HistObjectImpl : public ObjectImpl {
public:
    HistObjectImpl();
    ~HistObjectImpl() override;

    // Also releases the objects that only its snapshots held.
    void release() override;

    // Makes the initial state when the object has none.
    virtual void checkInitHistoryState(uint historyIx);
    // A snapshot under the index (replacing a state of that index); it becomes current.
    virtual void createHistoryState(uint historyIx);
    // Fills a snapshot state's bytes with block 999 holding the object's block content.
    virtual void writeHistoryState(HistoryState &state);
    virtual bool hasChanges() const;
    // Leaves a single initial state with index 0.
    virtual void clearHistory();
    // Reads a snapshot state back: 1 restored, 0 not a snapshot of this object, -1 failed.
    virtual int readHistoryState(const HistoryState &state);

    void ensureBaseState(uint historyIx) { checkInitHistoryState(historyIx); }

    // Moves the object to its latest state at or below the index, replaying or undoing
    // commands on the way; true when it now shows that state.
    bool restoreHistoryState(uint historyIx);
    // Drops the states above min(current index, historyIx).
    void clearAboveHistory(uint historyIx);
    // Looks at the states after the initial one.
    bool hasHistoryState(uint historyIx) const;
    QSet<uint> historyStates(bool acceptedState) const;
    void collectStateIds(QSet<uint> &ids, bool acceptedState) const;
    uint initialHistoryIx() const;
    uint currentHistoryIx() const { return currentHistoryIx_; }
    uint savedHistoryIx() const { return savedHistoryIx_; }
    bool hasHistoryStates() const { return !states_.empty(); }
    int historyStateCount() const { return static_cast<int>(states_.size()); }
    void markSaved() { savedHistoryIx_ = currentHistoryIx_; }

    // Records a command state under the index and runs the command.
    void executeCommand(uint historyIx, const mvObject &command);
    // Records a command state under the index that never runs the command: it ran, and
    // is undone and redone, with the history of another object listed with this one.
    void recordCommand(uint historyIx, const mvObject &command);
    // False for an empty or foreign snapshot, or when reading fails (the object then
    // keeps what it showed); notifies the change on success.
    bool restoreFromBlock(const HistoryState &state);
    bool getHistoryState(uint historyIx, HistoryState &out) const;
    bool getCurrentHistoryState(HistoryState &out) const;
    bool restoreCurrentHistoryState();

private:
    static HistoryCommand *commandOf(const HistoryState &state);
    void putState(HistoryState state);
    void appendCommandState(uint historyIx, const mvObject &command, quint8 kind);
    const HistoryState *findState(uint historyIx) const;
    bool restoreAlong(int from, int to);
    bool replayForward(int from, int to, uint &shown);
    bool revertBackward(int from, int to, uint &shown);
    bool onlySnapshotsBetween(int first, int last) const;

    uint currentHistoryIx_ = 0;
    uint savedHistoryIx_ = 0;
    std::vector<HistoryState> states_;
};
