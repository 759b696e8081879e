#include "brelmark/glyphs/GlyphsR.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"

#include <algorithm>
#include <iterator>

namespace bm {

// Visits the non-null glyphs of whichever source is set with their position; the visitor
// answers true to stop.
template <typename Visit>
void GlyphsR::forEach(Visit visit) const
{
    std::int32_t position = 0;
    const auto step = [&visit, &position](Glyph *glyph) {
        const bool stop = glyph && visit(glyph, position);
        ++position;
        return stop;
    };
    if (index_) {
        for (const auto &entry : *index_)
            if (step(entry.second))
                return;
    } else if (vector_) {
        for (Glyph *glyph : *vector_)
            if (step(glyph))
                return;
    } else if (list_) {
        for (Glyph *glyph : *list_)
            if (step(glyph))
                return;
    }
}

Glyph *GlyphsR::find(const std::string &name) const
{
    if (name.empty())
        return nullptr;
    if (index_) {
        const auto it = index_->find(name);
        return it == index_->end() ? nullptr : it->second;
    }
    Glyph *found = nullptr;
    forEach([&](Glyph *glyph, std::int32_t) {
        if (glyph->name == name)
            found = glyph;
        return found != nullptr;
    });
    return found;
}

Glyph *GlyphsR::find(std::int32_t unicode) const
{
    if (unicode == -1 || index_)
        return nullptr;
    Glyph *found = nullptr;
    forEach([&](Glyph *glyph, std::int32_t) {
        if (glyph->hasUnicode(unicode))
            found = glyph;
        return found != nullptr;
    });
    return found;
}

Glyph *GlyphsR::glyph(std::int32_t position) const
{
    if (position < 0 || index_)
        return nullptr;
    if (vector_)
        return std::size_t(position) < vector_->size() ? (*vector_)[std::size_t(position)] : nullptr;
    if (list_ && std::size_t(position) < list_->size())
        return *std::next(list_->begin(), position);
    return nullptr;
}

std::int32_t GlyphsR::index(const Glyph *glyph) const
{
    if (!glyph || index_)
        return -1;
    std::int32_t found = -1;
    forEach([&](Glyph *candidate, std::int32_t position) {
        if (candidate == glyph)
            found = position;
        return found >= 0;
    });
    return found;
}

std::int32_t GlyphsR::indexByID(std::int32_t id) const
{
    if (id == 0 || index_)
        return -1;
    std::int32_t found = -1;
    forEach([&](Glyph *glyph, std::int32_t position) {
        if (glyph->id == id)
            found = position;
        return found >= 0;
    });
    return found;
}

Glyph *GlyphsR::glyphByID(std::int32_t id) const
{
    if (id == 0)
        return nullptr;
    Glyph *found = nullptr;
    forEach([&](Glyph *glyph, std::int32_t) {
        if (glyph->id == id)
            found = glyph;
        return found != nullptr;
    });
    return found;
}

GlyphStats GlyphsR::getStats() const
{
    GlyphStats stats;
    double nodes = 0;
    double contours = 0;
    forEach([&](Glyph *glyph, std::int32_t) {
        const BrelmarkData *bm = glyph->bmData();
        if (!bm)
            return false;
        const NodeContourCount counts = bm->countNodesContours();
        ++stats.count;
        nodes += counts.nodes;
        contours += counts.contours;
        stats.maxNodes = std::max(stats.maxNodes, counts.nodes);
        stats.maxContours = std::max(stats.maxContours, counts.contours);
        return false;
    });
    if (stats.count > 0) {
        stats.averageNodes = nodes / stats.count;
        stats.averageContours = contours / stats.count;
    }
    return stats;
}

std::int32_t glyphIndexByName(const GlyphVector &glyphs, const std::string &name)
{
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (glyphs[i] && glyphs[i]->name == name)
            return std::int32_t(i);
    return -1;
}

} // namespace bm
