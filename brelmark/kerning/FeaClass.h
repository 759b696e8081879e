#pragma once

#include "brelmark/kerning/GlyphGroup.h"

#include <set>

namespace bm {

// Kinds of feature classes: the block of the feature code each is written in.
enum FeaClassKind : std::int32_t {
    feaClassOpenType = 0,
    feaClassKerning = 1,
    feaClassTags = 2,
    feaClassVTags = 3,
};

// A named class of the feature code: members in the order given, repeats allowed.
class FeaClass : public GlyphGroup {
public:
    std::vector<std::int32_t> glyphList;
    std::int32_t kind = feaClassOpenType;

    explicit FeaClass(std::string_view className = {});
    FeaClass(std::string_view className, const std::vector<std::int32_t> &atoms, std::int32_t classKind);

    void addGlyph(std::int32_t atom) override;
    void setGlyphs(const std::vector<std::int32_t> &atoms) override;
    void clear() override;
    std::int32_t count() const override;
    bool isEmpty() const override;
    const std::vector<std::int32_t> &glyphs() const override { return glyphList; }
    bool hasGlyph(std::int32_t atom) const override;
    bool remapGlyphs(const GlyphAtomMap &atoms) override;
    bool replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom) override;
    void removeGlyph(std::int32_t atom) override;
    bool isKerningGroup() const override { return false; }
    bool isFeaClass() const override { return true; }

    void toGlyphSet(std::set<std::int32_t> &atoms) const;
    // Kinds outside 0..3 pass every filter.
    bool matchesKinds(bool openType, bool kerning, bool tags, bool vtags) const;
};

} // namespace bm
