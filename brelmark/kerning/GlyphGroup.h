#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace bm {

// What a group of glyphs is for: a feature class, or a kerning group of one or both sides.
enum GroupMode : std::int32_t {
    FeaClassGroupMode = 0,
    KernLeftGroupMode = 1,
    KernRightGroupMode = 2,
    KernBothSideGroupMode = 3,
};

// The side a kerning group keeps for a mode: 1 and 2 stay, every other mode is both sides.
std::int32_t groupModeToKerningMode(std::int32_t mode);

using GlyphAtomMap = std::map<std::int32_t, std::int32_t>;

// The name when set does not hold it, else the name followed by a number from 2 up ("_2"
// with underscore); the set is not changed.
std::string makeUniqueName(const std::string &name, const std::unordered_set<std::string> &taken, bool underscore);

// A named set of glyphs, members and name kept as name atoms. The key glyph and the colour
// mark are carried for the editors.
class GlyphGroup {
public:
    std::string keyGlyph; // empty: none
    std::int32_t nameAtom = 0;
    std::int32_t mark = 0; // 0 none, else hue + 1

    explicit GlyphGroup(std::string_view groupName);
    GlyphGroup(const GlyphGroup &) = default;
    GlyphGroup &operator=(const GlyphGroup &) = default;
    virtual ~GlyphGroup();

    virtual void addGlyph(std::int32_t atom) = 0;
    virtual void setGlyphs(const std::vector<std::int32_t> &atoms) = 0;
    // Empties the members and the key glyph; name and mark stay.
    virtual void clear();
    virtual std::int32_t count() const = 0;
    virtual bool isEmpty() const = 0;
    virtual const std::vector<std::int32_t> &glyphs() const = 0;
    virtual bool hasGlyph(std::int32_t atom) const = 0;
    // true when a member changed.
    virtual bool remapGlyphs(const GlyphAtomMap &atoms) = 0;
    virtual bool replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom) = 0;
    virtual void removeGlyph(std::int32_t atom) = 0;
    virtual bool isKerningGroup() const = 0;
    virtual bool isFeaClass() const = 0;

    const std::string &name() const;
    std::int32_t keyGlyphAtom() const;
    // The key glyph is set and is a member.
    bool hasKeyGlyph() const;
    // An empty name clears the key glyph; other names must be members (else false).
    bool setKeyGlyph(const std::string &glyphName);
    void clearKeyGlyph() { keyGlyph.clear(); }
    void setMark(std::int32_t value) { mark = value; }
};

// The interface shared by the kerning groups, the feature classes and a font's view of both.
class GlyphGroupsBase {
public:
    virtual bool hasGroup(std::string_view name) const;
    virtual bool hasGroup(std::int32_t atom) const = 0;
    virtual bool isEmpty() const = 0;
    virtual std::int32_t count() const = 0;
    virtual void collectNames(std::unordered_set<std::string> &names) const = 0;
    virtual bool remapGlyphs(const GlyphAtomMap &atoms) = 0;
    // false at once when either atom is 0.
    virtual bool replaceGlyph(std::int32_t oldAtom, std::int32_t newAtom) = 0;
    virtual bool replaceGlyph(std::string_view oldName, std::string_view newName);

protected:
    GlyphGroupsBase() = default;
    GlyphGroupsBase(const GlyphGroupsBase &) = default;
    GlyphGroupsBase &operator=(const GlyphGroupsBase &) = default;
    ~GlyphGroupsBase() = default;
};

} // namespace bm
