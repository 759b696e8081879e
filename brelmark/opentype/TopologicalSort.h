#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Thrown by the dependency sorts. Not derived from std::exception: callers catch it by name.
class TopologicalException {
public:
    std::string message;
    std::int32_t code = 0; // -1 for malformed input, else the position a cycle was found from

    TopologicalException(std::string text, std::int32_t value) : message(std::move(text)), code(value) {}
};

namespace bm {

// A vertex of the dependency graph: its key and the keys of the vertices it points to.
struct TopologicalVertex {
    std::uintptr_t key = 0;
    std::vector<std::uintptr_t> edges;
};

// Positions of the vertices ordered so that every vertex precedes the vertices it lists;
// vertices without a mutual order keep their input order where the queue allows.
std::vector<std::int32_t> topologicalSort(const std::vector<TopologicalVertex> &vertices);

// A matrix-based sorter over vertex values; sources come before their targets.
class TopologicalMatrix {
public:
    explicit TopologicalMatrix(std::int32_t capacity);

    // The position of the new vertex.
    std::int32_t addVertex(std::int32_t value);
    void addEdge(std::int32_t source, std::int32_t target);
    std::vector<std::int32_t> sort();

private:
    std::int32_t &cell(std::int32_t row, std::int32_t column) { return matrix_[row * capacity_ + column]; }
    bool hasOutgoingEdge(std::int32_t row);
    void removeVertex(std::int32_t position);

    std::int32_t capacity_;
    std::int32_t count_ = 0;
    std::vector<std::int32_t> values_;
    std::vector<std::int32_t> matrix_;
};

} // namespace bm
