#include "brelmark/kerning/KerningGroups.h"

#include "brelmark/names/NameAtoms.h"

#include <algorithm>
#include <string>

namespace bm {

void KerningGroups::collectNames(std::unordered_set<std::string> &names) const
{
    for (const KerningGlyphGroup &group : groups)
        names.insert(group.name());
}

bool KerningGroups::remapGlyphs(const GlyphAtomMap &atoms)
{
    bool changed = false;
    for (KerningGlyphGroup &group : groups)
        changed = group.remapGlyphs(atoms) || changed;
    return changed;
}

bool KerningGroups::replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom)
{
    if (oldAtom == 0 || newAtom == 0)
        return false;
    bool changed = false;
    for (KerningGlyphGroup &group : groups)
        changed = group.replaceGlyph(oldAtom, newAtom) || changed;
    return changed;
}

KerningGlyphGroup *KerningGroups::find(std::int32_t atom)
{
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [atom](const KerningGlyphGroup &group) { return group.nameAtom == atom; });
    return found == groups.end() ? nullptr : &*found;
}

const KerningGlyphGroup *KerningGroups::find(std::int32_t atom) const
{
    return const_cast<KerningGroups *>(this)->find(atom);
}

KerningGlyphGroup *KerningGroups::find(std::string_view groupName)
{
    return find(NameAtoms::instance().atomFor(groupName));
}

bool KerningGroups::add(const KerningGlyphGroup &group)
{
    if (hasGroup(group.nameAtom))
        return false;
    groups.push_back(group);
    return true;
}

KerningGlyphGroup &KerningGroups::addUnique(std::string_view groupName, const std::vector<std::int32_t> &atoms,
                                            std::int32_t mode)
{
    std::string unique(groupName);
    for (int counter = 1; hasGroup(unique); ++counter)
        unique = std::string(groupName) + std::to_string(counter);
    groups.emplace_back(unique, atoms, mode);
    return groups.back();
}

KerningGlyphGroup *KerningGroups::add(std::string_view groupName, const GlyphAtomSet &atoms, std::int32_t mode)
{
    if (hasGroup(groupName))
        return nullptr;
    groups.emplace_back(groupName);
    groups.back().glyphSet.atoms = atoms.atoms;
    groups.back().mode = mode;
    return &groups.back();
}

const GlyphAtomSet &KerningGroups::glyphSet(std::int32_t atom) const
{
    static const GlyphAtomSet none;
    const KerningGlyphGroup *group = find(atom);
    return group ? group->glyphSet : none;
}

void KerningGroups::remove(std::int32_t atom)
{
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [atom](const KerningGlyphGroup &group) { return group.nameAtom == atom; });
    if (found != groups.end())
        groups.erase(found);
}

} // namespace bm
