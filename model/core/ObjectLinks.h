#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

class ObjectImpl;

// One side of the reference links of an object: a set of plain pointers (no references
// held) that keeps a deterministic order, so walks along links do not depend on addresses.
// Small sets are scanned; larger ones keep an index.
class ObjectLinks {
public:
    using const_iterator = std::vector<ObjectImpl *>::const_iterator;

    bool insert(ObjectImpl *object);
    bool remove(ObjectImpl *object);
    bool contains(ObjectImpl *object) const;
    void clear();

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    static constexpr std::size_t indexThreshold = 16;

    std::ptrdiff_t find(ObjectImpl *object) const;
    void buildIndex();

    std::vector<ObjectImpl *> items_;
    std::unordered_map<ObjectImpl *, std::size_t> index_; // filled above the threshold only
};
