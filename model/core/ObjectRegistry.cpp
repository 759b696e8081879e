#include "model/core/ObjectRegistry.h"

ObjectRegistry &ObjectRegistry::instance()
{
    static ObjectRegistry registry;
    return registry;
}

mvObject ObjectRegistry::find(objId id) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    ObjectLife *life = lives_.value(id);
    return mvObject(life ? life->object() : nullptr);
}

bool ObjectRegistry::contains(objId id) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    ObjectLife *life = lives_.value(id);
    return life && life->object();
}

int ObjectRegistry::size() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lives_.size();
}

objId ObjectRegistry::enroll(ObjectLife *life, std::atomic<objId> &slot)
{
    std::lock_guard<std::mutex> lock(mutex_);
    objId id = slot.load(std::memory_order_acquire);
    if (id != 0)
        return id;
    id = lastId_.fetch_add(1, std::memory_order_relaxed) + 1;
    life->hold();
    lives_.insert(id, life);
    slot.store(id, std::memory_order_release);
    return id;
}

void ObjectRegistry::withdraw(objId id)
{
    ObjectLife *life = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        life = lives_.take(id);
    }
    if (life)
        life->drop();
}
