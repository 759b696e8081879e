#include "model/commands/CommandRunner.h"

#include <algorithm>

namespace mvcommanddetail {

HistObjectImpl *historyOf(const mvObject &object)
{
    ObjectImpl *impl = object.impl();
    return impl && impl->hasObjectFlag(ofHistory) ? static_cast<HistObjectImpl *>(impl) : nullptr;
}

} // namespace mvcommanddetail

mvCommandRunner *mvCommandRunner::instance()
{
    static auto *runner = new mvCommandRunner;
    return runner;
}

uint mvCommandRunner::takeHistoryIx(const QList<HistObjectImpl *> &histories)
{
    for (HistObjectImpl *history : histories) {
        history->clearAboveHistory(history->currentHistoryIx());
        lastHistoryIx_ = std::max(lastHistoryIx_, history->currentHistoryIx());
    }
    return ++lastHistoryIx_;
}

void mvCommandRunner::executeObjectCommandRequest(const QString &title, const mvObject &object,
                                                  const mvCommand &command)
{
    CommandImpl *impl = command.command();
    if (!impl)
        return;
    const mvCommand held(command);
    HistObjectImpl *history = mvcommanddetail::historyOf(object);
    const uint ix = takeHistoryIx(history ? QList<HistObjectImpl *>{history} : QList<HistObjectImpl *>{});
    if (history)
        history->executeCommand(ix, held);
    impl->checkInitHistoryState(ix);
    emit commandRecorded(title, ix, {object}, held);
}

void mvCommandRunner::executeCommandRequest(const QString &title, const mvCommand &command)
{
    CommandImpl *impl = command.command();
    if (!impl)
        return;
    const mvCommand held(command);
    QList<HistObjectImpl *> histories;
    for (const mvObject &object : impl->objects)
        if (HistObjectImpl *history = mvcommanddetail::historyOf(object); history && !histories.contains(history))
            histories.append(history);
    if (histories.isEmpty())
        return;
    const uint ix = takeHistoryIx(histories);
    histories.front()->executeCommand(ix, held);
    for (int i = 1; i < histories.size(); ++i)
        histories[i]->recordCommand(ix, held);
    emit commandRecorded(title, ix, impl->objects, held);
}
