#include "brelmark/kerning/GlyphGroup.h"

#include "brelmark/names/NameAtoms.h"

namespace bm {

std::int32_t groupModeToKerningMode(std::int32_t mode)
{
    return mode == KernLeftGroupMode || mode == KernRightGroupMode ? mode : KernBothSideGroupMode;
}

std::string makeUniqueName(const std::string &name, const std::unordered_set<std::string> &taken, bool underscore)
{
    std::string unique = name;
    for (int counter = 2; taken.count(unique) != 0; ++counter)
        unique = name + (underscore ? "_" : "") + std::to_string(counter);
    return unique;
}

GlyphGroup::GlyphGroup(std::string_view groupName) : nameAtom(NameAtoms::instance().atomFor(groupName)) {}

GlyphGroup::~GlyphGroup() = default;

void GlyphGroup::clear() { keyGlyph.clear(); }

const std::string &GlyphGroup::name() const { return NameAtoms::instance().nameOf(nameAtom); }

std::int32_t GlyphGroup::keyGlyphAtom() const
{
    return keyGlyph.empty() ? 0 : NameAtoms::instance().atomFor(keyGlyph);
}

bool GlyphGroup::hasKeyGlyph() const { return !keyGlyph.empty() && hasGlyph(keyGlyphAtom()); }

bool GlyphGroup::setKeyGlyph(const std::string &glyphName)
{
    if (!glyphName.empty() && !hasGlyph(NameAtoms::instance().atomFor(glyphName)))
        return false;
    keyGlyph = glyphName;
    return true;
}

bool GlyphGroupsBase::hasGroup(std::string_view name) const
{
    return hasGroup(NameAtoms::instance().atomFor(name));
}

bool GlyphGroupsBase::replaceGlyph(std::string_view oldName, std::string_view newName)
{
    NameAtoms &atoms = NameAtoms::instance();
    return replaceGlyph(atoms.atomFor(oldName), atoms.atomFor(newName));
}

} // namespace bm
