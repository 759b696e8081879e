#include "brelmark/opentype/TopologicalSort.h"

#include <deque>
#include <map>

namespace bm {

namespace {

using SuccessorLists = std::vector<std::vector<std::int32_t>>;

SuccessorLists topologicalSuccessors(const std::vector<TopologicalVertex> &vertices)
{
    std::map<std::uintptr_t, std::int32_t> positions;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (!positions.emplace(vertices[i].key, static_cast<std::int32_t>(i)).second)
            throw TopologicalException("Duplicated nodes", -1);
    SuccessorLists successors(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        for (std::uintptr_t key : vertices[i].edges) {
            const auto found = positions.find(key);
            if (found == positions.end())
                throw TopologicalException("Missing vertice", -1);
            successors[i].push_back(found->second);
        }
    return successors;
}

// Kahn's order; shorter than the vertex count when the graph has a cycle.
std::vector<std::int32_t> topologicalKahnOrder(const SuccessorLists &successors)
{
    std::vector<std::int32_t> incoming(successors.size(), 0);
    for (const auto &list : successors)
        for (std::int32_t target : list)
            ++incoming[target];
    std::deque<std::int32_t> queue;
    for (std::size_t i = 0; i < successors.size(); ++i)
        if (incoming[i] == 0)
            queue.push_back(static_cast<std::int32_t>(i));
    std::vector<std::int32_t> order;
    while (!queue.empty()) {
        const std::int32_t vertex = queue.front();
        queue.pop_front();
        order.push_back(vertex);
        for (std::int32_t target : successors[vertex])
            if (--incoming[target] == 0)
                queue.push_back(target);
    }
    return order;
}

// The first start position whose depth-first search meets a vertex on its own path. The
// search keeps its own stack so that long dependency chains cannot exhaust the call stack.
std::int32_t topologicalCycleStart(const SuccessorLists &successors)
{
    const std::size_t n = successors.size();
    std::vector<bool> visited(n, false);
    std::vector<bool> onPath(n, false);
    std::vector<std::pair<std::int32_t, std::size_t>> stack; // vertex, next successor
    for (std::size_t start = 0; start < n; ++start) {
        if (visited[start])
            continue;
        stack.emplace_back(static_cast<std::int32_t>(start), 0);
        visited[start] = onPath[start] = true;
        while (!stack.empty()) {
            auto &[vertex, next] = stack.back();
            if (next == successors[vertex].size()) {
                onPath[vertex] = false;
                stack.pop_back();
                continue;
            }
            const std::int32_t target = successors[vertex][next++];
            if (onPath[target])
                return static_cast<std::int32_t>(start);
            if (!visited[target]) {
                visited[target] = onPath[target] = true;
                stack.emplace_back(target, 0);
            }
        }
    }
    return -1;
}

} // namespace

std::vector<std::int32_t> topologicalSort(const std::vector<TopologicalVertex> &vertices)
{
    const SuccessorLists successors = topologicalSuccessors(vertices);
    std::vector<std::int32_t> order = topologicalKahnOrder(successors);
    if (order.size() != vertices.size())
        throw TopologicalException("Cyclic", topologicalCycleStart(successors));
    return order;
}

TopologicalMatrix::TopologicalMatrix(std::int32_t capacity)
    : capacity_(capacity), values_(capacity, 0), matrix_(static_cast<std::size_t>(capacity) * capacity, 0)
{
}

std::int32_t TopologicalMatrix::addVertex(std::int32_t value)
{
    values_[count_] = value;
    return count_++;
}

void TopologicalMatrix::addEdge(std::int32_t source, std::int32_t target) { cell(source, target) = 1; }

bool TopologicalMatrix::hasOutgoingEdge(std::int32_t row)
{
    for (std::int32_t column = 0; column < count_; ++column)
        if (cell(row, column) >= 1)
            return true;
    return false;
}

void TopologicalMatrix::removeVertex(std::int32_t position)
{
    for (std::int32_t i = position; i + 1 < count_; ++i)
        values_[i] = values_[i + 1];
    for (std::int32_t row = position; row + 1 < count_; ++row)
        for (std::int32_t column = 0; column < count_; ++column)
            cell(row, column) = cell(row + 1, column);
    for (std::int32_t row = 0; row + 1 < count_; ++row)
        for (std::int32_t column = position; column + 1 < count_; ++column)
            cell(row, column) = cell(row, column + 1);
    --count_;
}

std::vector<std::int32_t> TopologicalMatrix::sort()
{
    std::vector<std::int32_t> result(count_, 0);
    while (count_ > 0) {
        std::int32_t sink = 0;
        while (sink < count_ && hasOutgoingEdge(sink))
            ++sink;
        if (sink == count_)
            throw TopologicalException("Graph has cycles", -1);
        result[count_ - 1] = values_[sink];
        removeVertex(sink);
    }
    return result;
}

} // namespace bm
