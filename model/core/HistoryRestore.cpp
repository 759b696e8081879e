// Moving a history object to another index.
#include "model/core/HistObjectImpl.h"

#include "model/core/HistoryCommand.h"

#include <algorithm>

bool HistObjectImpl::restoreHistoryState(uint historyIx)
{
    if (states_.empty())
        return false;
    std::stable_sort(states_.begin(), states_.end(),
                     [](const HistoryState &a, const HistoryState &b) { return a.index < b.index; });
    auto lastAtOrBelow = [this](uint index) {
        int position = -1;
        for (int p = 0; p < historyStateCount() && states_[static_cast<std::size_t>(p)].index <= index; ++p)
            position = p;
        return position;
    };
    const int target = lastAtOrBelow(historyIx);
    if (target < 0 || states_[static_cast<std::size_t>(target)].index == currentHistoryIx_)
        return false;
    return restoreAlong(lastAtOrBelow(currentHistoryIx_), target);
}

bool HistObjectImpl::onlySnapshotsBetween(int first, int last) const
{
    return std::none_of(states_.begin() + first, states_.begin() + last + 1,
                        [](const HistoryState &s) { return s.isCommand(); });
}

// from is the state the object shows (-1: before the first); the object's index ends at
// the target on success and at the last state it reached on failure.
bool HistObjectImpl::restoreAlong(int from, int to)
{
    const auto state = [this](int p) -> const HistoryState & { return states_[static_cast<std::size_t>(p)]; };
    const uint targetIx = state(to).index;
    uint shown = currentHistoryIx_;
    bool ok = false;
    if (onlySnapshotsBetween(std::min(std::max(from, 0), to), std::max(from, to))) {
        ok = restoreFromBlock(state(to));
    } else if (currentHistoryIx_ < targetIx) {
        ok = replayForward(from, to, shown);
    } else if (!state(from).isCommand() && !state(to).isCommand()) {
        ok = restoreFromBlock(state(to));
    } else if (!state(from).isCommand()) {
        int snapshot = to - 1;
        while (snapshot >= 0 && state(snapshot).isCommand())
            --snapshot;
        ok = snapshot >= 0 && restoreFromBlock(state(snapshot));
        if (ok) {
            shown = state(snapshot).index;
            ok = replayForward(snapshot, to, shown);
        }
    } else {
        ok = revertBackward(from, to, shown);
    }
    currentHistoryIx_ = ok ? targetIx : shown;
    return ok;
}

bool HistObjectImpl::replayForward(int from, int to, uint &shown)
{
    for (int p = from + 1; p <= to; ++p) {
        const HistoryState &state = states_[static_cast<std::size_t>(p)];
        if (state.isCommand()) {
            if (HistoryCommand *command = commandOf(state))
                command->replay();
        } else if (!restoreFromBlock(state)) {
            return false;
        }
        shown = state.index;
    }
    return true;
}

bool HistObjectImpl::revertBackward(int from, int to, uint &shown)
{
    const uint startIx = currentHistoryIx_;
    for (int p = from; p >= to; --p) {
        const HistoryState &state = states_[static_cast<std::size_t>(p)];
        if (state.isCommand()) {
            if (p == to)
                continue;
            if (HistoryCommand *command = commandOf(state))
                command->revert();
            shown = states_[static_cast<std::size_t>(p - 1)].index;
        } else if (p < from && state.index != startIx) {
            if (!restoreFromBlock(state))
                return false;
            shown = state.index;
        }
    }
    return true;
}
