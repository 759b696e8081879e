#pragma once

#include "brelmark/kerning/FeaClass.h"

#include <list>

namespace bm {

// The classes of a font's feature code. Every collection operation works on `classes`;
// `generatedClasses` holds what the kern feature writer adds, and is searched by find.
class FeaClasses : public GlyphGroupsBase {
public:
    std::list<FeaClass> classes;
    std::list<FeaClass> generatedClasses;

    using GlyphGroupsBase::hasGroup;
    using GlyphGroupsBase::replaceGlyph;
    bool hasGroup(std::int32_t atom) const override { return findInClasses(atom) != nullptr; }
    bool isEmpty() const override { return classes.empty(); }
    std::int32_t count() const override { return static_cast<std::int32_t>(classes.size()); }
    void collectNames(std::unordered_set<std::string> &names) const override;
    bool remapGlyphs(const GlyphAtomMap &atoms) override;
    bool replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom) override;

    bool contains(std::int32_t atom) const { return hasGroup(atom); }
    // In classes, then in generatedClasses.
    FeaClass *find(std::int32_t atom);
    const FeaClass *find(std::int32_t atom) const;
    FeaClass *findInClasses(std::int32_t atom);
    const FeaClass *findInClasses(std::int32_t atom) const;
    // By name as given, then with its leading "@" removed (or one put in front).
    FeaClass *findByName(std::string_view className);
    FeaClass *findClassByName(std::string_view className);
    // An existing class of the name is answered when its members equal the list in order,
    // else none; otherwise a new class is appended.
    FeaClass *add(std::string_view className, const std::vector<std::int32_t> &atoms,
                  std::int32_t kind = feaClassOpenType);
    // As add, into generatedClasses with kind 0.
    FeaClass *addGenerated(std::string_view className, const std::vector<std::int32_t> &atoms);
    // false when a class of that name exists.
    bool addCopy(const FeaClass &featureClass);
    // Unlinks and deletes the first class with the atom.
    void remove(std::int32_t atom);
    // false when the new atom already names a class; the class keeps its place.
    bool rename(std::int32_t oldAtom, std::int32_t newAtom);
    void clear();
};

} // namespace bm
