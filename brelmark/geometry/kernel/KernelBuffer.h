#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

#include <cstddef>
#include <type_traits>

namespace bm::kernel {

// A growable array on the kernel's counted allocation. A failed growth sets the sticky error and
// leaves the contents as they were; callers stop on a false answer.
template <class T>
class Buffer {
    static_assert(std::is_trivially_copyable<T>::value, "kernel buffers hold plain values");

public:
    Buffer() = default;
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
    ~Buffer() { bm_free(data_); }

    bool push(const T &value)
    {
        if (size_ == capacity_ && !reserve(capacity_ ? capacity_ * 2 : 16))
            return false;
        data_[size_++] = value;
        return true;
    }

    // Sets the size to n, filling new items with value.
    bool assign(std::size_t n, const T &value)
    {
        if (n > capacity_ && !reserve(n))
            return false;
        for (std::size_t i = 0; i < n; ++i)
            data_[i] = value;
        size_ = n;
        return true;
    }

    bool reserve(std::size_t n)
    {
        if (n <= capacity_)
            return true;
        void *grown = data_ ? bm_realloc(data_, n * sizeof(T)) : bm_alloc(n * sizeof(T));
        if (!grown)
            return false;
        data_ = static_cast<T *>(grown);
        capacity_ = n;
        return true;
    }

    void clear() { size_ = 0; }
    void pop() { --size_; }
    void truncate(std::size_t n) { size_ = n < size_ ? n : size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T &operator[](std::size_t i) { return data_[i]; }
    const T &operator[](std::size_t i) const { return data_[i]; }
    T &back() { return data_[size_ - 1]; }
    T *begin() { return data_; }
    T *end() { return data_ + size_; }
    const T *begin() const { return data_; }
    const T *end() const { return data_ + size_; }

private:
    T *data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace bm::kernel

namespace bmk = bm::kernel;
