#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bm {

class Glyph;

// A hash index from an integer key (glyph id, name atom or Unicode value) to a glyph, kept
// in one flat table so that a font's indexes are rebuilt without an allocation per glyph.
class GlyphKeyIndex {
public:
    Glyph *find(std::uint32_t key) const;
    bool contains(std::uint32_t key) const { return find(key) != nullptr; }
    // Enters or replaces the key's glyph; glyph must not be null.
    void set(std::uint32_t key, Glyph *glyph);
    // Loads the slot of a key into the cache ahead of its entry.
    void prefetch(std::uint32_t key) const;
    // Empty, with room for the expected number of keys.
    void reset(std::size_t expected);
    void clear() { reset(0); }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    struct Slot {
        std::uint32_t key = 0;
        Glyph *glyph = nullptr; // null: free
    };

    std::size_t slotOf(std::uint32_t key) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace bm
