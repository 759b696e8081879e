#include "model/commands/Command.h"

void CommandImpl::checkInitHistoryState(uint) {}

void CommandImpl::createHistoryState(uint) {}

void CommandImpl::execute() {}

void CommandImpl::undo() {}

bool CommandImpl::needsGlyphsUpdate() const
{
    return false;
}

void CommandImpl::noteRecorded(uint previousHistoryIx, uint recordedIx)
{
    prevHistoryIx = static_cast<int>(previousHistoryIx);
    historyIx = static_cast<int>(recordedIx);
}
