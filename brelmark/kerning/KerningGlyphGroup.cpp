#include "brelmark/kerning/KerningGlyphGroup.h"

#include "brelmark/names/NameAtoms.h"

namespace bm {

KerningGlyphGroup::KerningGlyphGroup(std::string_view groupName) : GlyphGroup(groupName) {}

KerningGlyphGroup::KerningGlyphGroup(std::string_view groupName, const std::vector<std::int32_t> &atoms,
                                     std::int32_t groupMode)
    : GlyphGroup(groupName), mode(groupMode)
{
    setGlyphs(atoms);
}

void KerningGlyphGroup::addGlyph(std::int32_t atom) { glyphSet.atoms.insert(atom); }

void KerningGlyphGroup::setGlyphs(const std::vector<std::int32_t> &atoms)
{
    glyphSet.atoms = std::set<std::int32_t>(atoms.begin(), atoms.end());
}

void KerningGlyphGroup::clear()
{
    GlyphGroup::clear();
    glyphSet.atoms.clear();
    mode = KernBothSideGroupMode;
}

std::int32_t KerningGlyphGroup::count() const { return static_cast<std::int32_t>(glyphSet.atoms.size()); }

bool KerningGlyphGroup::isEmpty() const { return glyphSet.atoms.empty(); }

const std::vector<std::int32_t> &KerningGlyphGroup::glyphs() const { return glyphSet.orderedByName(); }

bool KerningGlyphGroup::hasGlyph(std::int32_t atom) const { return glyphSet.atoms.count(atom) != 0; }

bool KerningGlyphGroup::remapGlyphs(const GlyphAtomMap &atoms)
{
    std::set<std::int32_t> remapped;
    for (std::int32_t atom : glyphSet.atoms) {
        const auto found = atoms.find(atom);
        remapped.insert(found == atoms.end() ? atom : found->second);
    }
    glyphSet.ordered.clear();
    if (remapped == glyphSet.atoms)
        return false;
    glyphSet.atoms.swap(remapped);
    return true;
}

bool KerningGlyphGroup::replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom)
{
    if (glyphSet.atoms.erase(oldAtom) == 0)
        return false;
    glyphSet.atoms.insert(newAtom);
    return true;
}

void KerningGlyphGroup::removeGlyph(std::int32_t atom) { glyphSet.atoms.erase(atom); }

bool KerningGlyphGroup::setName(const std::string &text)
{
    nameAtom = NameAtoms::instance().atomFor(text);
    return true;
}

} // namespace bm
