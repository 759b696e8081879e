#pragma once

#include <cstddef>
#include <utility>

namespace bm {

// Holds one reference on a bm::Object (or a subclass): retains on copy, releases on
// destruction, so no holder calls release by hand.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Shares the object: takes a reference of its own.
    explicit Ref(T *object) : object_(object) { retainObject(); }
    Ref(const Ref &other) : object_(other.object_) { retainObject(); }
    Ref(Ref &&other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
    Ref(const Ref<U> &other) : object_(other.get()) { retainObject(); }
    ~Ref() { releaseObject(); }

    // Takes over the caller's reference (a new object, or a result of copy) without retaining.
    static Ref adopt(T *object)
    {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    Ref &operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    // Hands the reference to the caller, who must release it.
    T *detach() { return std::exchange(object_, nullptr); }
    void reset() { Ref().swap(*this); }
    void swap(Ref &other) noexcept { std::swap(object_, other.object_); }

    T *get() const { return object_; }
    T *operator->() const { return object_; }
    T &operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    void retainObject()
    {
        if (object_)
            object_->retain();
    }
    void releaseObject()
    {
        if (object_)
            object_->release();
    }

    T *object_ = nullptr;
};

template <typename T, typename U>
bool operator==(const Ref<T> &a, const Ref<U> &b) { return a.get() == b.get(); }
template <typename T, typename U>
bool operator!=(const Ref<T> &a, const Ref<U> &b) { return a.get() != b.get(); }

// A new object of type T, held by the returned reference.
template <typename T, typename... Args>
Ref<T> makeRef(Args &&...args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace bm
