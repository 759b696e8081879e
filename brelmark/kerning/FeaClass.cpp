#include "brelmark/kerning/FeaClass.h"

#include <algorithm>

namespace bm {

FeaClass::FeaClass(std::string_view className) : GlyphGroup(className) {}

FeaClass::FeaClass(std::string_view className, const std::vector<std::int32_t> &atoms, std::int32_t classKind)
    : GlyphGroup(className), glyphList(atoms), kind(classKind)
{
}

void FeaClass::addGlyph(std::int32_t atom) { glyphList.push_back(atom); }

void FeaClass::setGlyphs(const std::vector<std::int32_t> &atoms)
{
    if (&atoms != &glyphList)
        glyphList = atoms;
}

void FeaClass::clear()
{
    GlyphGroup::clear();
    glyphList.clear();
}

std::int32_t FeaClass::count() const { return static_cast<std::int32_t>(glyphList.size()); }

bool FeaClass::isEmpty() const { return glyphList.empty(); }

bool FeaClass::hasGlyph(std::int32_t atom) const
{
    return std::find(glyphList.begin(), glyphList.end(), atom) != glyphList.end();
}

bool FeaClass::remapGlyphs(const GlyphAtomMap &atoms)
{
    bool changed = false;
    for (std::int32_t &atom : glyphList) {
        const auto found = atoms.find(atom);
        if (found != atoms.end()) {
            atom = found->second;
            changed = true;
        }
    }
    return changed;
}

bool FeaClass::replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom)
{
    bool changed = false;
    for (std::int32_t &atom : glyphList)
        if (atom == oldAtom) {
            atom = newAtom;
            changed = true;
        }
    return changed;
}

void FeaClass::removeGlyph(std::int32_t atom)
{
    glyphList.erase(std::remove(glyphList.begin(), glyphList.end(), atom), glyphList.end());
}

void FeaClass::toGlyphSet(std::set<std::int32_t> &atoms) const
{
    atoms.clear();
    atoms.insert(glyphList.begin(), glyphList.end());
}

bool FeaClass::matchesKinds(bool openType, bool kerning, bool tags, bool vtags) const
{
    switch (kind) {
    case feaClassOpenType: return openType;
    case feaClassKerning: return kerning;
    case feaClassTags: return tags;
    case feaClassVTags: return vtags;
    default: return true;
    }
}

} // namespace bm
