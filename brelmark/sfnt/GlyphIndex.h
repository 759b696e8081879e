#pragma once

#include <cstdint>
#include <map>

namespace otl {

// The glyph-name index of an export glyph list: glyph id to name atom and back.
struct GlyphIndex {
    std::map<std::uint16_t, std::int32_t> atomsById;
    std::map<std::int32_t, std::uint16_t> idsByAtom;

    void add(std::uint16_t id, std::int32_t atom)
    {
        atomsById[id] = atom;
        idsByAtom[atom] = id;
    }
    // 0 when unknown.
    std::int32_t atomOf(std::uint16_t id) const
    {
        const auto found = atomsById.find(id);
        return found == atomsById.end() ? 0 : found->second;
    }
    bool findId(std::int32_t atom, std::uint16_t &id) const
    {
        const auto found = idsByAtom.find(atom);
        if (found == idsByAtom.end())
            return false;
        id = found->second;
        return true;
    }
};

} // namespace otl
