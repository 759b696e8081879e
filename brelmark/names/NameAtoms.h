#pragma once

#include <cstdint>
#include <deque>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bm {

// Interns glyph names as integer atoms. Atom 0 is the empty name; new names take 1, 2, 3 ...
// in the order of first use. Names are never removed, so an atom stays valid for the whole
// run. Lookups and insertions may come from several threads.
class NameAtoms {
public:
    NameAtoms() = default;
    NameAtoms(const NameAtoms &) = delete;
    NameAtoms &operator=(const NameAtoms &) = delete;

    // The one table shared by every font of the process.
    static NameAtoms &instance();

    // The atom of a name, made on first use; 0 for the empty name.
    std::int32_t atomFor(std::string_view name);
    // The name of an atom; empty for 0 and for atoms never handed out. The reference stays
    // valid as long as the table lives.
    const std::string &nameOf(std::int32_t atom) const;

private:
    std::int32_t findAtom(std::string_view name) const;

    mutable std::shared_mutex mutex_;
    // names_[atom - 1]; a deque never moves its elements, which the views below rely on.
    std::deque<std::string> names_;
    std::unordered_map<std::string_view, std::int32_t> atoms_;
};

} // namespace bm
