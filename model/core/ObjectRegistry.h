#pragma once

#include "model/core/Object.h"

#include <QHash>

#include <atomic>
#include <mutex>

// Resolves object ids to objects. An object enrolls when its id is first asked for and
// leaves when it is deleted; a lookup of a dead or unknown id gives a null handle.
class ObjectRegistry {
public:
    static ObjectRegistry &instance();

    // A strong handle on the live object with that id, or null.
    mvObject find(objId id) const;
    bool contains(objId id) const;
    int size() const;

private:
    friend class ObjectImpl;

    // Gives the object behind the record an id unless another thread just did.
    objId enroll(ObjectLife *life, std::atomic<objId> &slot);
    void withdraw(objId id);

    mutable std::mutex mutex_;
    QHash<objId, ObjectLife *> lives_;
    std::atomic<objId> lastId_{0};
};
