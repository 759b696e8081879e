#include "brelmark/opentype/TopologicalSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Order = std::vector<std::int32_t>;

bm::TopologicalVertex vertex(std::uintptr_t key, std::vector<std::uintptr_t> edges = {})
{
    return {key, std::move(edges)};
}

TopologicalException sortFailure(const std::vector<bm::TopologicalVertex> &vertices)
{
    try {
        bm::topologicalSort(vertices);
    } catch (const TopologicalException &e) {
        return e;
    }
    ADD_FAILURE() << "no exception";
    return {"", 0};
}

TEST(TopologicalSort, OrdersVerticesBeforeTheirTargets)
{
    struct Case {
        const char *what;
        std::vector<bm::TopologicalVertex> vertices;
        Order expected;
    };
    const Case cases[] = {
        {"empty", {}, {}},
        {"no edges keep input order", {vertex(20), vertex(10)}, {0, 1}},
        {"A->B, A->C, B->C", {vertex(1, {2, 3}), vertex(2, {3}), vertex(3)}, {0, 1, 2}},
        {"listed backwards", {vertex(3), vertex(2, {3}), vertex(1, {2, 3})}, {2, 1, 0}},
        // 0 -> 2 twice and 1 -> 2: vertex 2 waits for all three edges.
        {"duplicate edge", {vertex(1, {3, 3}), vertex(3), vertex(2, {3})}, {0, 2, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bm::topologicalSort(c.vertices), c.expected) << c.what;
}

TEST(TopologicalSort, BadGraphsThrow)
{
    struct Case {
        const char *what;
        std::vector<bm::TopologicalVertex> vertices;
        const char *message;
        std::int32_t code;
    };
    const Case cases[] = {
        // The duplicate is found before the missing key 99 is looked up.
        {"duplicate key", {vertex(1, {99}), vertex(1)}, "Duplicated nodes", -1},
        {"missing key", {vertex(1, {2}), vertex(3)}, "Missing vertice", -1},
        {"self loop", {vertex(1), vertex(2, {2})}, "Cyclic", 1},
        // 0 -> 1 -> 2 -> 1: the search started at 0 meets 1 on its path.
        {"cycle reached from the first", {vertex(1, {2}), vertex(2, {3}), vertex(3, {2})}, "Cyclic", 0},
        // 0 is acyclic and visited first; the cycle 2 <-> 1 is found from 1.
        {"cycle after a clean vertex", {vertex(1), vertex(2, {3}), vertex(3, {2})}, "Cyclic", 1},
    };
    for (const Case &c : cases) {
        const TopologicalException e = sortFailure(c.vertices);
        EXPECT_EQ(e.message, c.message) << c.what;
        EXPECT_EQ(e.code, c.code) << c.what;
    }
}

TEST(TopologicalSort, DeepChainsNeitherOverflowNorChangeTheResult)
{
    const std::uintptr_t n = 200000;
    std::vector<bm::TopologicalVertex> chain;
    for (std::uintptr_t i = 0; i < n; ++i)
        chain.push_back(vertex(i + 1, {i + 2 <= n ? i + 2 : 1})); // the last closes the ring
    EXPECT_EQ(sortFailure(chain).code, 0);

    chain.back().edges.clear();
    const Order order = bm::topologicalSort(chain);
    ASSERT_EQ(order.size(), n);
    EXPECT_EQ(order.front(), 0);
    EXPECT_EQ(order.back(), static_cast<std::int32_t>(n - 1));
}

TEST(TopologicalMatrix, FillsTheResultFromTheBack)
{
    bm::TopologicalMatrix unlinked(2);
    unlinked.addVertex(7);
    unlinked.addVertex(8);
    EXPECT_EQ(unlinked.sort(), (Order{8, 7}));

    bm::TopologicalMatrix linked(3);
    const std::int32_t a = linked.addVertex(10);
    const std::int32_t b = linked.addVertex(20);
    const std::int32_t c = linked.addVertex(30);
    linked.addEdge(a, c);
    linked.addEdge(c, b);
    EXPECT_EQ(linked.sort(), (Order{10, 30, 20}));

    bm::TopologicalMatrix cyclic(2);
    const std::int32_t first = cyclic.addVertex(1);
    const std::int32_t second = cyclic.addVertex(2);
    cyclic.addEdge(first, second);
    cyclic.addEdge(second, first);
    try {
        cyclic.sort();
        ADD_FAILURE() << "no exception";
    } catch (const TopologicalException &e) {
        EXPECT_EQ(e.message, "Graph has cycles");
        EXPECT_EQ(e.code, -1);
    }
}

} // namespace
