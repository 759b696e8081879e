#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace bm {

class Glyph;

// A font's index from glyph name to glyph.
using GlyphNameIndex = std::unordered_map<std::string, Glyph *>;
using GlyphVector = std::vector<Glyph *>;
using GlyphList = std::list<Glyph *>;

// Glyph counts of a set: glyphs with library outlines and their node and contour statistics.
struct GlyphStats {
    std::int32_t count = 0;
    double averageNodes = 0;
    double averageContours = 0;
    std::int32_t maxNodes = 0;
    std::int32_t maxContours = 0;
};

// A read-only view of glyphs owned elsewhere, through which component names are resolved:
// a name index, a vector or a list of glyph pointers (at most one is set). Null entries
// are skipped. The viewed container must outlive the view.
class GlyphsR {
public:
    GlyphsR() = default;
    explicit GlyphsR(const GlyphNameIndex &index) : index_(&index) {}
    explicit GlyphsR(const GlyphVector &glyphs) : vector_(&glyphs) {}
    explicit GlyphsR(const GlyphList &glyphs) : list_(&glyphs) {}

    Glyph *find(const std::string &name) const;
    Glyph *glyphByName(const std::string &name) const { return find(name); }
    // None for -1 and for a name-index view.
    Glyph *find(std::int32_t unicode) const;
    // None for a negative index or a name-index view.
    Glyph *glyph(std::int32_t index) const;
    // -1 when absent, for none, or for a name-index view.
    std::int32_t index(const Glyph *glyph) const;
    std::int32_t indexByID(std::int32_t id) const;
    Glyph *glyphByID(std::int32_t id) const;
    GlyphStats getStats() const;
    void rebuildUnicodeMap() {}

private:
    template <typename Visit>
    void forEach(Visit visit) const;

    const GlyphNameIndex *index_ = nullptr;
    const GlyphVector *vector_ = nullptr;
    const GlyphList *list_ = nullptr;
};

// Index of the first non-null glyph named exactly name; -1 for an empty name or when absent.
std::int32_t glyphIndexByName(const GlyphVector &glyphs, const std::string &name);

} // namespace bm
