#pragma once

#include "brelmark/kerning/GlyphGroup.h"
#include "brelmark/names/GlyphAtomSet.h"

namespace bm {

// A kerning group: a set of glyphs that kerning pairs name as one side. Members are unique
// and listed in glyph-name order.
class KerningGlyphGroup : public GlyphGroup {
public:
    std::int32_t mode = KernBothSideGroupMode;
    // The members; its ordered list is refilled by glyphs().
    mutable GlyphAtomSet glyphSet;

    explicit KerningGlyphGroup(std::string_view groupName = {});
    KerningGlyphGroup(std::string_view groupName, const std::vector<std::int32_t> &atoms, std::int32_t groupMode);

    void addGlyph(std::int32_t atom) override;
    void setGlyphs(const std::vector<std::int32_t> &atoms) override;
    // Also sets the mode back to both sides.
    void clear() override;
    std::int32_t count() const override;
    bool isEmpty() const override;
    const std::vector<std::int32_t> &glyphs() const override;
    bool hasGlyph(std::int32_t atom) const override;
    bool remapGlyphs(const GlyphAtomMap &atoms) override;
    bool replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom) override;
    void removeGlyph(std::int32_t atom) override;
    bool isKerningGroup() const override { return true; }
    bool isFeaClass() const override { return false; }

    // An empty text clears the name. The group cannot see its collection: callers that
    // keep names unique check the new atom first.
    bool setName(const std::string &text);
    bool isLeft() const { return mode == KernLeftGroupMode || mode == KernBothSideGroupMode; }
    bool isRight() const { return mode == KernRightGroupMode || mode == KernBothSideGroupMode; }
};

} // namespace bm
