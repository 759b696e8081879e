#include "brelmark/font/Font.h"

#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

// x1 + x2 of a glyph's own box; 0 for an empty or inverted box.
double boundsSpanSum(const GlyphBoundsFunction &boundsFn, Font &font, Glyph &glyph)
{
    const Rect box = glyphBounds(boundsFn, font, glyph, Matrix(), std::string());
    return box.isValid() ? box.x1 + box.x2 : 0;
}

} // namespace

Rect glyphBounds(const GlyphBoundsFunction &boundsFn, Font &font, Glyph &glyph, const Matrix &m,
                 const std::string &layerName)
{
    Rect box;
    if (boundsFn) {
        boundsFn(glyph, m, box);
        return box;
    }
    const Layer *layer = layerName.empty() ? glyph.activeLayer() : glyph.layerByName(layerName);
    if (!layer)
        return box;
    return layer->boundingBox(font.glyphSet(), m, true, false);
}

Rect Font::boundingBox(const Matrix &m)
{
    const GlyphsR set = glyphSet();
    Rect result;
    for (const Glyph *glyph : glyphs)
        if (glyph)
            result.unite(glyph->boundingBox(set, m, false, false, false));
    return result;
}

double Font::averageWidth() const
{
    double sum = 0;
    for (const Glyph *glyph : glyphs)
        if (glyph)
            sum += glyph->advanceWidth();
    return glyphs.empty() ? 0 : sum / static_cast<double>(glyphs.size());
}

double Font::averageHeight() const
{
    double sum = 0;
    for (const Glyph *glyph : glyphs)
        if (glyph)
            sum += glyph->advanceHeight();
    return glyphs.empty() ? 0 : sum / static_cast<double>(glyphs.size());
}

double Font::caretOffset(double italicAngle, double upm, const std::string &layerName)
{
    if (italicAngle == 0)
        return 0;
    const double slope = std::tan(italicAngle * kRadiansPerDegree);
    Glyph *glyph = findGlyph("O");
    if (!glyph)
        glyph = findGlyph("o");
    const Layer *layer = nullptr;
    if (glyph && glyph->bmData())
        layer = !layerName.empty() && glyph->layerByName(layerName) ? glyph->layerByName(layerName)
                                                                     : glyph->activeLayer();
    if (!layer)
        return slope * upm * 0.25;
    const Rect box = layer->boundingBox(glyphSet(), Matrix(1, 0, slope, 1, 0, 0), true, false);
    const double x1 = box.isValid() ? box.x1 : 0;
    const double x2 = box.isValid() ? box.x2 : 0;
    return x1 - (glyph->advanceWidth() + x1 - x2) * 0.5;
}

double Font::scale(double factor)
{
    if (factor == 0 || factor == 1)
        return 0;
    kerning.scale(factor);
    const Matrix m = Matrix::scaling(factor, factor);
    for (Glyph *glyph : glyphs)
        if (glyph)
            glyph->transform(m, true);
    return 0;
}

bool Font::hasPictures(bool withImageData) const
{
    for (const Glyph *glyph : glyphs)
        if (glyph && glyph->bmData() && glyph->bmData()->hasPictures(withImageData))
            return true;
    return false;
}

bool Font::hasColors() const
{
    for (const Glyph *glyph : glyphs)
        if (glyph && glyph->bmData() && glyph->bmData()->hasColors())
            return true;
    return false;
}

bool Font::hasImageData() const
{
    for (const Glyph *glyph : glyphs)
        if (glyph && glyph->bmData() && glyph->bmData()->hasImageData())
            return true;
    return false;
}

std::int32_t Font::findComponents(std::int32_t unicode, const std::vector<std::int32_t> &decomposition,
                                  const std::string &glyphName, const GlyphBoundsFunction &boundsFn,
                                  std::vector<Glyph *> &parts, std::vector<Point> &offsets, double &width)
{
    parts.clear();
    offsets.clear();
    width = 0;
    checkIndexes();
    const auto add = [&parts, &offsets](Glyph *glyph, const Point &offset) {
        parts.push_back(glyph);
        offsets.push_back(offset);
    };
    Glyph *whole = unicode != -1 ? glyphByUnicode(static_cast<std::uint32_t>(unicode)) : nullptr;
    if (!whole && !glyphName.empty())
        whole = findGlyph(glyphName);
    if (whole) {
        add(whole, Point(0, 0));
        width = whole->advanceWidth();
        return 1;
    }
    if (unicode != -1 && !decomposition.empty()) {
        for (std::size_t i = 0; i < decomposition.size(); ++i) {
            const std::int32_t value = decomposition[i];
            Glyph *glyph = value == -1 ? nullptr : glyphByUnicode(static_cast<std::uint32_t>(value));
            if (!glyph && i == 0)
                break;
            if (!glyph)
                continue;
            // Marks are centred on the base's advance.
            const Point offset = i == 0 ? Point(0, 0)
                                        : Point((width - boundsSpanSum(boundsFn, *this, *glyph)) * 0.5, 0);
            if (i == 0)
                width = glyph->advanceWidth();
            add(glyph, offset);
        }
        return static_cast<std::int32_t>(parts.size());
    }
    if (glyphName.empty())
        return 0;
    std::string name = glyphName;
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) {
        name.resize(dot);
        if (Glyph *base = findGlyph(name)) {
            add(base, Point(0, 0));
            width = base->advanceWidth();
            return 1;
        }
    }
    if (name.find_first_of("+_") == std::string::npos)
        return 0;
    int mode = 0;
    Point pen(0, 0);
    Glyph *base = nullptr;
    Point baseOffset(0, 0);
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("+_", start), name.size());
        Glyph *glyph = end > start ? findGlyph(name.substr(start, end - start)) : nullptr;
        if (glyph && mode == 1) {
            // The middle of the mark sits on the base's right edge.
            add(glyph, base ? Point(baseOffset.x + base->advanceWidth() - boundsSpanSum(boundsFn, *this, *glyph) * 0.5,
                                    baseOffset.y)
                            : Point(0, 0));
        } else if (glyph) {
            add(glyph, pen);
            base = glyph;
            baseOffset = pen;
            pen.x += glyph->advanceWidth();
            width += glyph->advanceWidth();
        }
        if (end < name.size())
            mode = name[end] == '+' ? 1 : 2;
        start = end + 1;
    }
    return static_cast<std::int32_t>(parts.size());
}

} // namespace bm
