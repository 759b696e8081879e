#include "model/core/ChangesController.h"

#include "model/core/ModelType.h"
#include "model/core/ObjectExtra.h"

#include <algorithm>

mvChangesController *mvChangesController::instance()
{
    static auto *controller = new mvChangesController;
    return controller;
}

mvChangesController::mvChangesController()
{
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(restDelayMs);
    connect(&restTimer_, &QTimer::timeout, this, &mvChangesController::onEditActionDelay);
}

void mvChangesController::addChanged(const mvObject &object)
{
    changed_.push_back(object);
}

void mvChangesController::noteChangedAgain(ObjectImpl *object)
{
    if (phase_ == Phase::Idle || phase_ == Phase::BeforeUpdate)
        return;
    if (phase_ == Phase::Collecting && updated_.count(object) == 0)
        return;
    if (changedAgainSet_.insert(object).second)
        changedAgain_.emplace_back(object);
}

bool mvChangesController::isListed(const mvObject &object) const
{
    return std::find(changed_.begin(), changed_.end(), object) != changed_.end();
}

// Cycles

template <class Signal>
void mvChangesController::runCycle(bool propagate, Signal &&emitSignal, bool flushAtEnd, bool refreshAloneFirst)
{
    if (busy_)
        return;
    busy_ = true;
    if (refreshAloneFirst) {
        phase_ = Phase::BeforeUpdate;
        emit beforeUpdate();
        collectListed(false);
    }
    phase_ = Phase::BeforeUpdate;
    emit beforeUpdate();
    collectListed(propagate);
    phase_ = Phase::Signalling;
    emitSignal();
    if (flushAtEnd)
        flushChanges();
    endCycle();
}

void mvChangesController::endCycle()
{
    phase_ = Phase::Idle;
    cycleEnd_ = 0;
    updated_.clear();
    changedAgain_.clear();
    changedAgainSet_.clear();
    busy_ = false;
}

void mvChangesController::collectListed(bool propagate)
{
    phase_ = Phase::Collecting;
    collectChanges(changed_, propagate);
    cycleEnd_ = changed_.size();
}

void mvChangesController::preview(bool allCanvases)
{
    runCycle(true, [this, allCanvases] { emit signalPreview(allCanvases); }, true);
}

void mvChangesController::fullPreview()
{
    runCycle(true, [this] { emit signalFullPreview(); }, true);
}

// Listeners of the total preview see the cycle's objects still flagged, like those of the
// other previews; what they change is refreshed by the preview that follows.
void mvChangesController::totalPreview(objId package)
{
    runCycle(true, [this, package] { emit signalTotalPreview(package); }, true);
    preview(false);
}

void mvChangesController::update(bool flush)
{
    runCycle(flush, [] {}, flush);
}

// From a listener of a running cycle this ends the cycle's changes at once.
void mvChangesController::flush()
{
    if (busy_)
        flushChanges();
    else
        runCycle(true, [] {}, true);
}

// The pass

void mvChangesController::collectChanges(std::vector<mvObject> &list, bool propagate)
{
    std::unordered_set<ObjectImpl *> seen;
    seen.reserve(list.size() * 4);
    for (const mvObject &handle : list)
        if (ObjectImpl *object = handle.impl(); object && !object->isReleased())
            seen.insert(object);
    updated_.reserve(updated_.size() + list.size() * 3);

    std::vector<mvObject> side;
    for (std::size_t i = 0; i < list.size(); ++i) {
        ObjectImpl *object = list[i].impl();
        if (!object || object->isReleased() || object->refCount() == 0 || object->ignoresChanges())
            continue;
        const int type = object->typeId();
        if (type != ModelType::Notifier && object->isValid()) {
            if (editing_ && object->hasObjectFlag(ofSlowUpdate)) {
                holdSlow(list[i]);
                continue;
            }
            if (type == ModelType::Undefined)
                continue;
            if (updated_.insert(object).second)
                object->update();
        }
        if (propagate)
            processReferrers(object, list, side, seen);
    }
    list.insert(list.end(), std::make_move_iterator(side.begin()), std::make_move_iterator(side.end()));
}

// The referrers of a changed object change with it, later in the same pass.
void mvChangesController::processReferrers(ObjectImpl *object, std::vector<mvObject> &list,
                                           std::vector<mvObject> &side, std::unordered_set<ObjectImpl *> &seen)
{
    const ObjectExtra *extra = object->extraIfAny();
    if (!extra)
        return;
    for (ObjectImpl *referrer : extra->referrers) {
        if (referrer->hasObjectFlag(ofChanged)) {
            if (seen.count(referrer) == 0)
                side.emplace_back(referrer);
        } else if (!referrer->isReleased() && !referrer->ignoresChanges() && referrer->refCount() != 0) {
            referrer->setObjectFlag(ofChanged, true);
            if (seen.insert(referrer).second)
                list.emplace_back(referrer);
        }
    }
}

void mvChangesController::holdSlow(const mvObject &object)
{
    if (slowSet_.insert(object.impl()).second)
        slowObjects_.push_back(object);
    restTimer_.start();
}

// Ending a cycle

void mvChangesController::flushChanges()
{
    const std::size_t count = phase_ == Phase::Idle ? changed_.size() : std::min(cycleEnd_, changed_.size());
    for (std::size_t i = 0; i < count; ++i)
        if (ObjectImpl *object = changed_[i].impl())
            object->setObjectFlag(ofChanged, false);
    std::vector<mvObject> forgotten(std::make_move_iterator(changed_.begin()),
                                    std::make_move_iterator(changed_.begin() + static_cast<std::ptrdiff_t>(count)));
    changed_.erase(changed_.begin(), changed_.begin() + static_cast<std::ptrdiff_t>(count));
    cycleEnd_ = 0;
    requeueChangedAgain();

    auto removals = std::move(pendingRemovals_);
    pendingRemovals_.clear();
    for (auto &removal : removals)
        removal.second.removeProperty(removal.first);
}

void mvChangesController::requeueChangedAgain()
{
    auto again = std::move(changedAgain_);
    changedAgain_.clear();
    changedAgainSet_.clear();
    for (mvObject &object : again)
        if (!object.hasObjectFlag(ofChanged))
            object.changed();
}

void mvChangesController::removeChanged(const QSet<mvObject> &objects)
{
    auto discarded = std::stable_partition(changed_.begin(), changed_.end(),
                                           [&objects](const mvObject &object) { return !objects.contains(object); });
    for (auto it = discarded; it != changed_.end(); ++it)
        if (ObjectImpl *object = it->impl())
            object->setObjectFlag(ofChanged, false);
    changed_.erase(discarded, changed_.end());
}

void mvChangesController::removePropertyLater(const QString &name, const mvObject &object)
{
    pendingRemovals_.emplace_back(name, object);
}

// Edit actions

void mvChangesController::onEditActionStarted()
{
    editing_ = true;
}

// The held objects are refreshed alone first, then their referrers with them; nothing is
// refreshed twice.
void mvChangesController::onEeditActionFinished()
{
    editing_ = false;
    restTimer_.stop();
    if (slowObjects_.empty())
        return;
    auto slow = std::move(slowObjects_);
    slowObjects_.clear();
    slowSet_.clear();
    for (mvObject &object : slow)
        object.changed();
    runCycle(true, [this] { emit signalPreview(false); }, true, true);
}

void mvChangesController::onEditActionDelay()
{
    if (slowObjects_.empty())
        return;
    std::vector<mvObject> rested;
    rested.reserve(slowObjects_.size());
    for (const mvObject &object : slowObjects_) {
        if (ObjectImpl *impl = object.impl())
            impl->update();
        rested.push_back(object);
    }
    collectChanges(rested, true);
    restTimer_.stop();
    if (busy_)
        return;
    updated_.clear();
    preview(false);
}
