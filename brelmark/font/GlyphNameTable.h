#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

class Glyph;

// A font's hash index from glyph name to glyph, kept in one flat table: a rebuild reuses
// the table and the name texts, so it allocates nothing per glyph.
class GlyphNameTable {
public:
    static std::uint64_t hashOf(std::string_view name);

    Glyph *find(std::string_view name) const { return find(name, hashOf(name)); }
    Glyph *find(std::string_view name, std::uint64_t hash) const;
    // The entry of the name, made without a glyph when absent.
    Glyph *&operator[](std::string_view name) { return entry(name, hashOf(name)); }
    Glyph *&entry(std::string_view name, std::uint64_t hash);
    // Loads the slot of a hash into the cache ahead of its entry.
    void prefetch(std::uint64_t hash) const;
    // Empty, with room for the expected number of names.
    void reset(std::size_t expected);
    void clear() { reset(0); }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Rises with every change, so views built from the table can tell they are stale.
    std::uint64_t version() const { return version_; }

    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Slot &slot : slots_)
            if (slot.hash != 0)
                visit(slot.name, slot.glyph);
    }

private:
    struct Slot {
        std::uint64_t hash = 0; // 0: free
        Glyph *glyph = nullptr;
        std::string name;
    };

    std::size_t slotOf(std::string_view name, std::uint64_t hash) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::uint64_t version_ = 0;
};

} // namespace bm
