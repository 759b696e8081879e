#include "model/core/HistObjectImpl.h"

#include "model/core/HistoryCommand.h"
#include "model/storage/StorageInfo.h"

#include <algorithm>
#include <utility>

HistObjectImpl::HistObjectImpl()
{
    setObjectFlag(ofHistory, true);
}

HistObjectImpl::~HistObjectImpl() = default;

HistoryCommand *HistObjectImpl::commandOf(const HistoryState &state)
{
    if (!state.runsCommand() || state.commands.isEmpty())
        return nullptr;
    return dynamic_cast<HistoryCommand *>(state.commands.front().impl());
}

// Objects that only the snapshots held are released with this one; objects others still
// hold are left alone. The order is that of their ids, so it does not vary between runs.
void HistObjectImpl::release()
{
    ObjectImpl::release();
    std::vector<std::pair<objId, mvObject>> written;
    for (const HistoryState &state : states_) {
        if (!state.context)
            continue;
        for (auto it = state.context->identities.cbegin(); it != state.context->identities.cend(); ++it)
            if (!it.value().isNull() && !it.value().isImpl(this))
                written.emplace_back(it.value().id(), it.value());
    }
    std::sort(written.begin(), written.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    written.erase(std::unique(written.begin(), written.end(),
                              [](const auto &a, const auto &b) { return a.first == b.first; }),
                  written.end());
    states_.clear();
    for (auto &entry : written)
        if (entry.second.refCnt() == 1)
            entry.second.release();
}

void HistObjectImpl::checkInitHistoryState(uint historyIx)
{
    if (!states_.empty())
        return;
    createHistoryState(historyIx);
    savedHistoryIx_ = historyIx;
}

void HistObjectImpl::createHistoryState(uint historyIx)
{
    HistoryState state;
    state.context = std::make_shared<StorageInfo>(StorageInfo::identityContext());
    writeHistoryState(state);
    state.index = historyIx;
    putState(std::move(state));
    currentHistoryIx_ = historyIx;
}

bool HistObjectImpl::hasChanges() const
{
    return currentHistoryIx_ != savedHistoryIx_;
}

void HistObjectImpl::clearHistory()
{
    if (states_.empty())
        return;
    currentHistoryIx_ = savedHistoryIx_ = 0;
    states_.clear();
    checkInitHistoryState(0);
}

void HistObjectImpl::putState(HistoryState state)
{
    auto same = std::find_if(states_.begin(), states_.end(),
                             [&state](const HistoryState &s) { return s.index == state.index; });
    if (same != states_.end())
        *same = std::move(state);
    else
        states_.push_back(std::move(state));
}

const HistoryState *HistObjectImpl::findState(uint historyIx) const
{
    auto it = std::find_if(states_.rbegin(), states_.rend(),
                           [historyIx](const HistoryState &s) { return s.index == historyIx; });
    return it == states_.rend() ? nullptr : &*it;
}

void HistObjectImpl::clearAboveHistory(uint historyIx)
{
    const uint limit = std::min(currentHistoryIx_, historyIx);
    while (!states_.empty() && states_.back().index > limit)
        states_.pop_back();
    currentHistoryIx_ = states_.empty() ? 0 : states_.back().index;
}

bool HistObjectImpl::hasHistoryState(uint historyIx) const
{
    return std::any_of(states_.begin() + (states_.empty() ? 0 : 1), states_.end(),
                       [historyIx](const HistoryState &s) { return s.index == historyIx; });
}

QSet<uint> HistObjectImpl::historyStates(bool acceptedState) const
{
    QSet<uint> ids;
    collectStateIds(ids, acceptedState);
    return ids;
}

void HistObjectImpl::collectStateIds(QSet<uint> &ids, bool acceptedState) const
{
    for (const HistoryState &state : states_)
        if (!acceptedState || state.index <= currentHistoryIx_)
            ids.insert(state.index);
}

uint HistObjectImpl::initialHistoryIx() const
{
    return states_.empty() ? 0 : states_.front().index;
}

void HistObjectImpl::appendCommandState(uint historyIx, const mvObject &command, quint8 kind)
{
    HistoryState state;
    state.kind = kind;
    state.index = historyIx;
    state.commands.append(command);
    putState(std::move(state));
    currentHistoryIx_ = historyIx;
}

void HistObjectImpl::executeCommand(uint historyIx, const mvObject &command)
{
    const mvObject held(command);
    const uint previousIx = currentHistoryIx_;
    appendCommandState(historyIx, held, HistoryState::commandState);
    if (HistoryCommand *run = dynamic_cast<HistoryCommand *>(held.impl())) {
        run->noteRecorded(previousIx, historyIx);
        run->replay();
    }
}

void HistObjectImpl::recordCommand(uint historyIx, const mvObject &command)
{
    appendCommandState(historyIx, command, HistoryState::recordedCommandState);
}

bool HistObjectImpl::getHistoryState(uint historyIx, HistoryState &out) const
{
    const HistoryState *state = findState(historyIx);
    if (state)
        out = *state;
    return state != nullptr;
}

bool HistObjectImpl::getCurrentHistoryState(HistoryState &out) const
{
    return getHistoryState(currentHistoryIx_, out);
}

bool HistObjectImpl::restoreCurrentHistoryState()
{
    const HistoryState *state = findState(currentHistoryIx_);
    if (!state)
        return false;
    return state->isCommand() || restoreFromBlock(*state);
}

// A failed read is undone from a snapshot of what the object showed before it.
bool HistObjectImpl::restoreFromBlock(const HistoryState &state)
{
    if (state.isCommand() || state.bytes.isEmpty())
        return false;
    HistoryState before;
    before.context = std::make_shared<StorageInfo>(StorageInfo::identityContext());
    writeHistoryState(before);
    const int result = readHistoryState(state);
    if (result > 0) {
        notifyChanged();
        return true;
    }
    if (result < 0)
        readHistoryState(before);
    return false;
}
