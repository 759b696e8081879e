#pragma once

#include "model/core/Object.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <unordered_set>
#include <utility>
#include <vector>

// Gathers the objects changed since the last cycle and turns them into repaint requests:
// a cycle lets listeners re-evaluate (beforeUpdate), refreshes every changed object once,
// carries the change along referrer links, asks for a repaint and forgets the changes.
// Changes made by listeners while a cycle runs wait for the next cycle.
class mvChangesController : public QObject {
    Q_OBJECT

public:
    static mvChangesController *instance();

    // Lists a changed object (notifyChanged() and the pen preview call it).
    void addChanged(const mvObject &object);
    // An object already listed changed again; once refreshed in this cycle, it is listed
    // again for the next one.
    void noteChangedAgain(ObjectImpl *object);

    // Ends a cycle without any signal: clears the flags of the listed objects, forgets them
    // and applies the queued attribute removals.
    void flushChanges();
    void removeChanged(const QSet<mvObject> &objects);
    void removePropertyLater(const QString &name, const mvObject &object);

    int changedCount() const { return static_cast<int>(changed_.size()); }
    bool isListed(const mvObject &object) const;

private:
    mvChangesController() = default;

    std::vector<mvObject> changed_;
    std::vector<std::pair<QString, mvObject>> pendingRemovals_;
};

inline uint qHash(const mvObject &object, uint seed = 0)
{
    return ::qHash(reinterpret_cast<quintptr>(object.impl()), seed);
}
