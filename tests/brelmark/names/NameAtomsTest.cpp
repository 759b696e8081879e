#include "brelmark/names/NameAtoms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

TEST(NameAtoms, NumbersNamesInOrderOfFirstUse)
{
    bm::NameAtoms atoms;
    EXPECT_EQ(atoms.atomFor("a"), 1);
    EXPECT_EQ(atoms.atomFor("b"), 2);
    EXPECT_EQ(atoms.atomFor("a"), 1);
    EXPECT_EQ(atoms.atomFor(""), 0);
    EXPECT_EQ(atoms.atomFor("A"), 3); // the empty name took no number; case counts
    EXPECT_EQ(atoms.nameOf(2), "b");
    EXPECT_EQ(atoms.nameOf(3), "A");
    for (const std::int32_t unknown : {0, -1, 4, 1000})
        EXPECT_EQ(atoms.nameOf(unknown), "") << unknown;
}

TEST(NameAtoms, NamesStayPutWhileTheTableGrows)
{
    // Short names live inside their string objects, so the lookup index must not see them move.
    bm::NameAtoms atoms;
    const std::string &first = atoms.nameOf(atoms.atomFor("a"));
    for (int i = 0; i < 5000; ++i)
        atoms.atomFor("g" + std::to_string(i));
    EXPECT_EQ(&atoms.nameOf(1), &first);
    EXPECT_EQ(first, "a");
    EXPECT_EQ(atoms.atomFor("a"), 1);
    EXPECT_EQ(atoms.atomFor("g0"), 2);
    EXPECT_EQ(atoms.atomFor("g4999"), 5001);
}

TEST(NameAtoms, OneTablePerProcess)
{
    bm::NameAtoms &table = bm::NameAtoms::instance();
    EXPECT_EQ(&table, &bm::NameAtoms::instance());
    const std::int32_t atom = table.atomFor("process.wide");
    EXPECT_GT(atom, 0);
    EXPECT_EQ(table.nameOf(atom), "process.wide");
}

TEST(NameAtoms, ThreadsShareOneAtomPerName)
{
    constexpr int kNames = 2000;
    constexpr int kThreads = 8;
    std::vector<std::string> names;
    for (int i = 0; i < kNames; ++i)
        names.push_back("glyph" + std::to_string(i));

    bm::NameAtoms atoms;
    std::vector<std::vector<std::int32_t>> seen(kThreads, std::vector<std::int32_t>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Half of the threads walk the names backwards so that insertions collide.
            for (int k = 0; k < kNames; ++k) {
                const int i = t % 2 ? kNames - 1 - k : k;
                seen[t][i] = atoms.atomFor(names[i]);
                atoms.nameOf(seen[t][i]);
            }
        });
    }
    for (auto &thread : threads)
        thread.join();

    std::set<std::int32_t> distinct;
    for (int i = 0; i < kNames; ++i) {
        for (int t = 1; t < kThreads; ++t)
            ASSERT_EQ(seen[t][i], seen[0][i]) << names[i];
        ASSERT_EQ(atoms.nameOf(seen[0][i]), names[i]);
        distinct.insert(seen[0][i]);
    }
    // Every atom from 1 to kNames handed out exactly once.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kNames));
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(*distinct.rbegin(), kNames);
}
