#include "brelmark/kerning/FeaClasses.h"

#include "brelmark/names/NameAtoms.h"

#include <algorithm>
#include <string>

namespace bm {

namespace {

FeaClass *feaClassInList(std::list<FeaClass> &list, std::int32_t atom)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [atom](const FeaClass &c) { return c.nameAtom == atom; });
    return found == list.end() ? nullptr : &*found;
}

// The name with its leading "@" removed, or with one put in front.
std::string otherAtSpelling(std::string_view className)
{
    if (!className.empty() && className.front() == '@')
        return std::string(className.substr(1));
    return "@" + std::string(className);
}

} // namespace

void FeaClasses::collectNames(std::unordered_set<std::string> &names) const
{
    for (const FeaClass &featureClass : classes)
        names.insert(featureClass.name());
}

bool FeaClasses::remapGlyphs(const GlyphAtomMap &atoms)
{
    bool changed = false;
    for (FeaClass &featureClass : classes)
        changed = featureClass.remapGlyphs(atoms) || changed;
    return changed;
}

bool FeaClasses::replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom)
{
    if (oldAtom == 0 || newAtom == 0)
        return false;
    bool changed = false;
    for (FeaClass &featureClass : classes)
        changed = featureClass.replaceGlyph(oldAtom, newAtom) || changed;
    return changed;
}

FeaClass *FeaClasses::find(std::int32_t atom)
{
    FeaClass *found = feaClassInList(classes, atom);
    return found ? found : feaClassInList(generatedClasses, atom);
}

const FeaClass *FeaClasses::find(std::int32_t atom) const { return const_cast<FeaClasses *>(this)->find(atom); }

FeaClass *FeaClasses::findInClasses(std::int32_t atom) { return feaClassInList(classes, atom); }

const FeaClass *FeaClasses::findInClasses(std::int32_t atom) const
{
    return const_cast<FeaClasses *>(this)->findInClasses(atom);
}

FeaClass *FeaClasses::findByName(std::string_view className)
{
    if (className.empty())
        return nullptr;
    NameAtoms &atoms = NameAtoms::instance();
    FeaClass *found = find(atoms.atomFor(className));
    return found ? found : find(atoms.atomFor(otherAtSpelling(className)));
}

FeaClass *FeaClasses::findClassByName(std::string_view className)
{
    if (className.empty())
        return nullptr;
    NameAtoms &atoms = NameAtoms::instance();
    FeaClass *found = findInClasses(atoms.atomFor(className));
    return found ? found : findInClasses(atoms.atomFor(otherAtSpelling(className)));
}

FeaClass *FeaClasses::add(std::string_view className, const std::vector<std::int32_t> &atoms, std::int32_t kind)
{
    if (FeaClass *existing = findByName(className))
        return existing->glyphList == atoms ? existing : nullptr;
    classes.emplace_back(className, atoms, kind);
    return &classes.back();
}

FeaClass *FeaClasses::addGenerated(std::string_view className, const std::vector<std::int32_t> &atoms)
{
    if (FeaClass *existing = findByName(className))
        return existing->glyphList == atoms ? existing : nullptr;
    generatedClasses.emplace_back(className, atoms, feaClassOpenType);
    return &generatedClasses.back();
}

bool FeaClasses::addCopy(const FeaClass &featureClass)
{
    if (hasGroup(featureClass.nameAtom))
        return false;
    classes.push_back(featureClass);
    return true;
}

void FeaClasses::remove(std::int32_t atom)
{
    const auto found =
        std::find_if(classes.begin(), classes.end(), [atom](const FeaClass &c) { return c.nameAtom == atom; });
    if (found != classes.end())
        classes.erase(found);
}

bool FeaClasses::rename(std::int32_t oldAtom, std::int32_t newAtom)
{
    if (hasGroup(newAtom))
        return false;
    FeaClass *featureClass = findInClasses(oldAtom);
    if (!featureClass)
        return false;
    featureClass->nameAtom = newAtom;
    return true;
}

void FeaClasses::clear()
{
    classes.clear();
    generatedClasses.clear();
}

} // namespace bm
