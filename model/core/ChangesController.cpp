#include "model/core/ChangesController.h"

#include <algorithm>

mvChangesController *mvChangesController::instance()
{
    static auto *controller = new mvChangesController;
    return controller;
}

void mvChangesController::addChanged(const mvObject &object)
{
    changed_.push_back(object);
}

void mvChangesController::noteChangedAgain(ObjectImpl *) {}

bool mvChangesController::isListed(const mvObject &object) const
{
    return std::find(changed_.begin(), changed_.end(), object) != changed_.end();
}

void mvChangesController::flushChanges()
{
    std::vector<mvObject> flushed;
    std::swap(flushed, changed_);
    for (mvObject &object : flushed)
        if (ObjectImpl *impl = object.impl())
            impl->setObjectFlag(ofChanged, false);
    auto removals = std::move(pendingRemovals_);
    pendingRemovals_.clear();
    for (auto &removal : removals)
        removal.second.removeProperty(removal.first);
}

void mvChangesController::removeChanged(const QSet<mvObject> &objects)
{
    changed_.erase(std::remove_if(changed_.begin(), changed_.end(),
                                  [&objects](const mvObject &object) { return objects.contains(object); }),
                   changed_.end());
}

void mvChangesController::removePropertyLater(const QString &name, const mvObject &object)
{
    pendingRemovals_.emplace_back(name, object);
}
