#pragma once

#include "brelmark/kerning/GlyphGroup.h"

namespace bm {

class FeaClass;
class FeaClasses;
class Font;
class KerningGlyphGroup;
class KerningGroups;

// A font's view of its kerning groups and feature classes as one collection. It stores no
// groups. Classes count only while the font has feature code (a holder that is not empty).
class GlyphGroups : public GlyphGroupsBase {
public:
    explicit GlyphGroups(Font *owner) : font_(owner) {}
    // The view of a copied font is set by the copy's owner.
    GlyphGroups(const GlyphGroups &) = delete;
    GlyphGroups &operator=(const GlyphGroups &) = delete;

    using GlyphGroupsBase::hasGroup;
    using GlyphGroupsBase::replaceGlyph;
    bool hasGroup(std::int32_t atom) const override;
    bool isEmpty() const override;
    std::int32_t count() const override;
    void collectNames(std::unordered_set<std::string> &names) const override;
    bool remapGlyphs(const GlyphAtomMap &atoms) override;
    bool replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom) override;

    Font *font() const { return font_; }
    KerningGroups &kerningGroups() const;
    // Creates the feature holder when needed.
    FeaClasses &feaClasses() const;
    FeaClasses *feaClassesIfAny() const;
    // The kerning group of the atom, else the feature class.
    GlyphGroup *findGroup(std::int32_t atom) const;
    // Renames a kerning group (re-keying its pairs) or else a feature class; false when no
    // group has the old atom or the new atom is taken.
    bool rename(std::int32_t oldAtom, std::int32_t newAtom);

private:
    bool hasFeatureCode() const;

    Font *font_;
};

} // namespace bm
