#pragma once

#include "brelmark/kerning/KerningGlyphGroup.h"

#include <list>

namespace bm {

// The kerning groups of one kerning, in insertion order. Names are unique; a reference to a
// group stays valid until that group is removed.
class KerningGroups : public GlyphGroupsBase {
public:
    std::list<KerningGlyphGroup> groups;

    using GlyphGroupsBase::hasGroup;
    using GlyphGroupsBase::replaceGlyph;
    bool hasGroup(std::int32_t atom) const override { return find(atom) != nullptr; }
    bool isEmpty() const override { return groups.empty(); }
    std::int32_t count() const override { return static_cast<std::int32_t>(groups.size()); }
    void collectNames(std::unordered_set<std::string> &names) const override;
    bool remapGlyphs(const GlyphAtomMap &atoms) override;
    bool replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom) override;

    bool contains(std::int32_t atom) const { return hasGroup(atom); }
    // The first group with the atom; none when absent.
    KerningGlyphGroup *find(std::int32_t atom);
    const KerningGlyphGroup *find(std::int32_t atom) const;
    KerningGlyphGroup *find(std::string_view groupName);
    // A copy of the group; false when its name is taken.
    bool add(const KerningGlyphGroup &group);
    // Always adds: under the name when free, else under the name followed by 1, 2, ...
    KerningGlyphGroup &addUnique(std::string_view groupName, const std::vector<std::int32_t> &atoms,
                                 std::int32_t mode);
    // None when the name is taken.
    KerningGlyphGroup *add(std::string_view groupName, const GlyphAtomSet &atoms, std::int32_t mode);
    // The members of the group; a shared empty set when there is no such group.
    const GlyphAtomSet &glyphSet(std::int32_t atom) const;
    void remove(std::int32_t atom);
    void clear() { groups.clear(); }
};

} // namespace bm
