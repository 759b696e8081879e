#pragma once

#include "model/commands/Command.h"

#include <QObject>
#include <QString>

// Runs commands into object histories: hands out history indices, drops what could still
// be redone in the histories concerned, records the command state and announces the step.
// It does the least the history controller needs of the command layer; the controller
// listens to commandRecorded for its undo entries and its glyph updates.
class mvCommandRunner : public QObject {
    Q_OBJECT

public:
    static mvCommandRunner *instance();

    // Runs the command in the history of the object that it changes. A command for an
    // object that keeps no history is not run; the step is still announced.
    void executeObjectCommandRequest(const QString &title, const mvObject &object, const mvCommand &command);
    // Runs the command once and records it in the history of every object it lists; a
    // command that lists no history object is not run.
    void executeCommandRequest(const QString &title, const mvCommand &command);

    uint lastHistoryIx() const { return lastHistoryIx_; }

signals:
    void commandRecorded(QString title, uint historyIx, QList<mvObject> objects, mvObject command);

private:
    mvCommandRunner() = default;
    // Drops the redo part of the histories and gives the index of the new step.
    uint takeHistoryIx(const QList<HistObjectImpl *> &histories);

    uint lastHistoryIx_ = 0;
};
