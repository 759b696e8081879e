#include "brelmark/geometry/contours/Node.h"
#include "brelmark/geometry/contours/NodeStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

struct Block {
    unsigned char *bytes;
    std::size_t size;
};

TEST(NodeStorage, BlocksOfEverySizeAreAlignedAndApart)
{
    std::vector<Block> blocks;
    for (int round = 0; round < 40; ++round)
        for (std::size_t size = 1; size <= bm::nodestorage::kLargestBlock; size += 15) {
            auto *bytes = static_cast<unsigned char *>(bm::nodestorage::allocateBlock(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % 16, 0u);
            std::memset(bytes, static_cast<int>(blocks.size() & 0xFF), size);
            blocks.push_back({bytes, size});
        }
    // No block was handed out twice or overlaps another: each still holds its own pattern.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t k = 0; k < blocks[i].size; ++k)
            ASSERT_EQ(blocks[i].bytes[k], static_cast<unsigned char>(i & 0xFF)) << "block " << i;
    for (const Block &block : blocks)
        bm::nodestorage::freeBlock(block.bytes, block.size);
}

TEST(NodeStorage, NodesMadeOnWorkersAreFreedAndReusedElsewhere)
{
    // Workers make node lists and end; the lists die on this thread, and what the workers'
    // caches held goes back to the shared lists when they end.
    std::vector<bm::NodeList> made(4);
    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < made.size(); ++w)
        workers.emplace_back([&made, w] {
            for (int i = 0; i < 5000; ++i)
                made[w].emplace_back(bm::bmLINE, bm::Point(i, double(w)));
            bm::NodeList scratch(3000);
        });
    for (std::thread &worker : workers)
        worker.join();
    bm::NodeList joined;
    for (bm::NodeList &list : made)
        joined.splice(joined.end(), list);
    ASSERT_EQ(joined.size(), 20000u);
    EXPECT_EQ(joined.back().point, bm::Point(4999, 3));
    joined.clear();
    bm::NodeList again(20000, bm::Node(bm::bmCURVE, bm::Point(1, 2)));
    EXPECT_EQ(again.front().kind, bm::bmCURVE);
}

} // namespace
