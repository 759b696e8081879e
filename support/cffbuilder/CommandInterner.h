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
    // The number of the command, count() - 1 when it is new.
    int intern(std::string_view bytes);
    int count() const { return static_cast<int>(commands_.size()); }
    std::string_view bytes(int id) const { return commands_[static_cast<std::size_t>(id)]; }

private:
    void grow();
    static std::uint64_t hashOf(std::string_view bytes);
    static bool sameBytes(std::string_view a, std::string_view b);

    std::vector<int> slots_;  // open addressing: command ids, -1 where empty
    std::vector<std::uint64_t> hashes_;
    std::vector<std::string_view> commands_;
};

}  // namespace detail
}  // namespace cffbuilder
