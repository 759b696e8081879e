#pragma once

#include "model/core/HistObjectImpl.h"
#include "model/core/HistoryCommand.h"

#include <QStringList>

namespace coretest {

// A history object whose content is one number; its snapshots are the number as text,
// "broken" snapshots fail half-way after changing the number.
class Counter : public HistObjectImpl {
public:
    int value = 0;
    int restores = 0;
    QByteArray failOn = "broken"; // reading these bytes fails half-way

    void writeHistoryState(HistoryState &state) override { state.bytes = QByteArray::number(value); }
    int readHistoryState(const HistoryState &state) override
    {
        if (state.bytes == failOn) {
            value = -1;
            return -1;
        }
        if (state.bytes == "foreign")
            return 0;
        value = state.bytes.toInt();
        ++restores;
        return 1;
    }

    static HistoryState snapshot(const QByteArray &bytes)
    {
        HistoryState state;
        state.bytes = bytes;
        return state;
    }
};

// A command that adds to a counter and logs its runs.
class AddCommand : public HistObjectImpl, public HistoryCommand {
public:
    AddCommand(Counter *target, int amount, QStringList *journal) : target(target), amount(amount), journal(journal) {}

    void replay() override
    {
        target->value += amount;
        journal->append(QStringLiteral("execute %1").arg(amount));
    }
    void revert() override
    {
        target->value -= amount;
        journal->append(QStringLiteral("undo %1").arg(amount));
    }
    void noteRecorded(uint previous, uint index) override
    {
        previousIx = previous;
        historyIx = index;
    }

    Counter *target;
    int amount;
    QStringList *journal;
    uint previousIx = 0;
    uint historyIx = 0;
};

} // namespace coretest
