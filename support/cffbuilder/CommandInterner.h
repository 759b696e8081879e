#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace cffbuilder {
namespace detail {

// Numbers distinct command byte strings in the order they first come; the strings are
// views, so their storage must outlive the interner.
class CommandInterner {
public:
    // Room for about this many distinct commands without growing.
    void reserve(std::size_t commands);
    // The number of the command, count() - 1 when it is new.
    int intern(std::string_view bytes);
    int count() const { return static_cast<int>(commands_.size()); }
    std::string_view bytes(int id) const { return commands_[static_cast<std::size_t>(id)]; }

private:
    // Most commands are a few bytes long: their first eight bytes as one number settle
    // nearly every comparison.
    struct Key {
        std::uint64_t head;
        std::uint64_t hash;
    };
    static Key keyOf(std::string_view bytes);
    bool matches(int id, const Key& key, std::string_view bytes) const;
    void rehash(std::size_t slotCount);

    std::vector<int> slots_;  // open addressing: command ids, -1 where empty
    std::vector<Key> keys_;
    std::vector<std::string_view> commands_;
};

}  // namespace detail
}  // namespace cffbuilder
