#pragma once

#include <atomic>

class ObjectImpl;

// The small record weak handles and the object registry hold instead of the object: it
// outlives the object and reads null once the object is being deleted, so a weak handle
// never dangles. The object holds one share of it, every weak handle another.
class ObjectLife {
public:
    explicit ObjectLife(ObjectImpl *object) : object_(object) {}

    ObjectImpl *object() const { return object_.load(std::memory_order_acquire); }
    void markDead() { object_.store(nullptr, std::memory_order_release); }

    void hold() { holds_.fetch_add(1, std::memory_order_relaxed); }
    void drop()
    {
        if (holds_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

private:
    ~ObjectLife() = default;

    std::atomic<ObjectImpl *> object_;
    std::atomic<int> holds_{1};
};
