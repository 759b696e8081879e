#include "brelmark/glyphs/Object.h"
#include "brelmark/glyphs/Ref.h"

#include <gtest/gtest.h>

namespace {

// Counts its destructions.
class Tracked : public bm::Object {
public:
    explicit Tracked(int &destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++destroyed_; }

private:
    int &destroyed_;
};

} // namespace

TEST(ObjectRef, ReferencesFollowHoldersAndTheLastReleaseDestroys)
{
    int destroyed = 0;
    {
        bm::Ref<Tracked> first = bm::makeRef<Tracked>(destroyed);
        EXPECT_EQ(first->refCount(), 1);
        {
            bm::Ref<Tracked> second = first;
            EXPECT_EQ(first->refCount(), 2);
            bm::Ref<bm::Object> base = second;
            EXPECT_EQ(first->refCount(), 3);
        }
        EXPECT_EQ(first->refCount(), 1);
        bm::Ref<Tracked> moved = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_EQ(moved->refCount(), 1);
        moved = moved; // self-assignment keeps the object
        EXPECT_EQ(moved->refCount(), 1);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);

    // A shared raw object gets a reference of its own; adopt takes the creator's.
    auto *raw = new Tracked(destroyed);
    {
        bm::Ref<Tracked> shared(raw);
        EXPECT_EQ(raw->refCount(), 2);
    }
    EXPECT_EQ(raw->refCount(), 1);
    { bm::Ref<Tracked>::adopt(raw); }
    EXPECT_EQ(destroyed, 2);

    // The base object cannot be copied.
    bm::Ref<Tracked> plain = bm::makeRef<Tracked>(destroyed);
    EXPECT_EQ(plain->copy(), nullptr);
}
