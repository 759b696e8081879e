#pragma once

#include "model/core/Object.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

// Gathers the objects changed since the last cycle and turns them into repaint requests:
// a cycle lets listeners re-evaluate (beforeUpdate), refreshes every changed object once,
// carries the change along referrer links, asks for a repaint and forgets the changes.
// Changes made by listeners while a cycle runs wait for the next cycle instead of being
// forgotten with it. During a drag, objects flagged ofSlowUpdate are held back until the
// mouse rests (restDelayMs after the last preview that held them) or the drag ends.
class mvChangesController : public QObject {
    Q_OBJECT

public:
    static constexpr int restDelayMs = 200;

    static mvChangesController *instance();

    // Lists a changed object (notifyChanged() and the pen preview call it).
    void addChanged(const mvObject &object);
    // An object already listed changed again; once refreshed in the running cycle, it is
    // listed again for the next one.
    void noteChangedAgain(ObjectImpl *object);

    // Guarded cycles; a cycle requested while one runs is dropped.
    void preview(bool allCanvases);
    void fullPreview();
    void totalPreview(objId package);
    // Refreshes without a repaint signal; forgets the changes only when flush is set.
    void update(bool flush);
    void flush();

    // Ends a cycle without any signal: clears the flags of the cycle's objects (all listed
    // objects outside a cycle), forgets them and applies the queued attribute removals.
    void flushChanges();
    void removeChanged(const QSet<mvObject> &objects);
    // The attribute stays readable by the listeners of the running cycle.
    void removePropertyLater(const QString &name, const mvObject &object);

    // The refresh pass over a list that may grow while it is walked.
    void collectChanges(std::vector<mvObject> &list, bool propagate);

    int changedCount() const { return static_cast<int>(changed_.size()); }
    bool isListed(const mvObject &object) const;
    bool isEditing() const { return editing_; }
    int slowCount() const { return static_cast<int>(slowObjects_.size()); }

signals:
    void signalPreview(bool allCanvases);
    void signalFullPreview();
    void signalTotalPreview(quint64 package);
    void beforeUpdate();

public slots:
    void onEditActionStarted();
    void onEeditActionFinished();
    void onEditActionDelay();

private:
    enum class Phase { Idle, BeforeUpdate, Collecting, Signalling };
    // refreshAloneFirst: a first pass refreshes the listed objects without their referrers.
    template <class Signal>
    void runCycle(bool propagate, Signal &&emitSignal, bool flushAtEnd, bool refreshAloneFirst = false);
    void collectListed(bool propagate);
    void processReferrers(ObjectImpl *object, std::vector<mvObject> &list, std::vector<mvObject> &side,
                          std::unordered_set<ObjectImpl *> &seen);
    void holdSlow(const mvObject &object);
    void requeueChangedAgain();
    void endCycle();

    mvChangesController();

    std::vector<mvObject> changed_;
    std::vector<mvObject> slowObjects_;
    std::unordered_set<ObjectImpl *> slowSet_;
    std::vector<std::pair<QString, mvObject>> pendingRemovals_;
    bool editing_ = false;
    bool busy_ = false;

    Phase phase_ = Phase::Idle;
    std::size_t cycleEnd_ = 0; // listed objects that belong to the running cycle
    std::unordered_set<ObjectImpl *> updated_;
    std::vector<mvObject> changedAgain_;
    std::unordered_set<ObjectImpl *> changedAgainSet_;
    QTimer restTimer_;
};

inline uint qHash(const mvObject &object, uint seed = 0)
{
    return ::qHash(reinterpret_cast<quintptr>(object.impl()), seed);
}
