#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace bm {

// One side of a kerning pair: a glyph or a kerning group, by name atom.
struct KerningObject {
    static constexpr std::int32_t glyphMode = 0;
    static constexpr std::int32_t groupMode = 1;

    std::int32_t mode = glyphMode;
    std::int32_t atom = 0;

    KerningObject() = default;
    KerningObject(std::int32_t sideMode, std::int32_t sideAtom) : mode(sideMode), atom(sideAtom) {}
    // Interns the name.
    KerningObject(std::int32_t sideMode, std::string_view name);

    static KerningObject glyph(std::int32_t glyphAtom) { return {glyphMode, glyphAtom}; }
    static KerningObject group(std::int32_t groupAtom) { return {groupMode, groupAtom}; }

    bool isGroup() const { return mode == groupMode; }
    const std::string &name() const;

    bool operator==(const KerningObject &o) const { return mode == o.mode && atom == o.atom; }
    bool operator!=(const KerningObject &o) const { return !(*this == o); }
    // Glyphs before groups, then by atom.
    bool operator<(const KerningObject &o) const { return std::tie(mode, atom) < std::tie(o.mode, o.atom); }
};

// A kerning pair's key. The order is the precedence of class kerning: glyph-glyph pairs,
// then glyph-group, group-glyph and group-group, each by left and then right atom.
struct KerningObjectPair {
    KerningObject left;
    KerningObject right;

    bool operator==(const KerningObjectPair &o) const { return left == o.left && right == o.right; }
    bool operator!=(const KerningObjectPair &o) const { return !(*this == o); }
    bool operator<(const KerningObjectPair &o) const
    {
        return std::tie(left.mode, right.mode, left.atom, right.atom) <
               std::tie(o.left.mode, o.right.mode, o.left.atom, o.right.atom);
    }
};

} // namespace bm
