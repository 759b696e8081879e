#pragma once

#include "brelmark/font/Font.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/options/Options.h"
#include "brelmark/records/Layer.h"
#include "brelmark/sfntexport/GlyphConversion.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace bmtest {

inline bm::Node mv(double x, double y, const std::string &name = "")
{
    bm::Node n(bm::bmMOVE, bm::Point(x, y));
    n.name = name;
    return n;
}
inline bm::Node ln(double x, double y, const std::string &name = "")
{
    bm::Node n(bm::bmLINE, bm::Point(x, y));
    n.name = name;
    return n;
}
inline bm::Node qd(double x, double y, const std::string &name = "")
{
    bm::Node n(bm::bmOFFCURVE, bm::Point(x, y));
    n.name = name;
    return n;
}
inline bm::Node cv(double x, double y) { return bm::Node(bm::bmCURVE, bm::Point(x, y)); }

inline bm::Contour contourOf(std::initializer_list<bm::Node> nodes, bool open = false)
{
    bm::Contour c(open);
    c.nodes.assign(nodes.begin(), nodes.end());
    return c;
}

inline bm::Shape shapeOf(std::initializer_list<bm::Contour> contours)
{
    bm::Shape s;
    for (const bm::Contour &c : contours)
        s.addContour(c);
    return s;
}

// The points as "x,y" for on-curve and "(x,y)" for off-curve points, contours ended by " |".
inline std::string pointsText(const bm::TrueTypeData &record)
{
    std::string text;
    std::size_t contour = 0;
    for (std::size_t i = 0; i < record.points.size(); ++i) {
        const bm::TrueTypePoint &p = record.points[i];
        const std::string xy = std::to_string(p.x) + "," + std::to_string(p.y);
        if (!text.empty())
            text += " ";
        text += p.onCurve() ? xy : "(" + xy + ")";
        if (contour < record.endpoint.size() && record.endpoint[contour] == i) {
            text += " |";
            ++contour;
        }
    }
    return text;
}

// Twice the signed area of the points of one contour taken as a polygon.
inline double contourPolygonArea(const bm::TrueTypeData &record, std::size_t contour)
{
    const std::size_t first = contour == 0 ? 0 : record.endpoint[contour - 1] + 1u;
    const std::size_t last = record.endpoint[contour];
    double sum = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const bm::TrueTypePoint &a = record.points[i];
        const bm::TrueTypePoint &b = record.points[i == last ? first : i + 1];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return sum;
}

// A font-less conversion over glyphs made in the test; the glyphs are entered by name.
class ConversionTest : public ::testing::Test {
protected:
    bm::Font font;
    bm::Options options;
    std::vector<bm::Ref<bm::Glyph>> glyphs;

    bm::Glyph &addGlyph(const std::string &name, std::initializer_list<bm::Shape> shapes = {}, double width = 500)
    {
        glyphs.push_back(bm::Ref<bm::Glyph>::adopt(new bm::Glyph(name)));
        bm::Glyph &g = *glyphs.back();
        g.defaultWidth = width;
        bm::Layer &body = g.bmDataCreate()->bodyLayerStrict();
        for (const bm::Shape &s : shapes)
            body.shapes.push_back(s);
        return g;
    }

    static void addComponent(bm::Glyph &glyph, const std::string &base, const bm::Matrix &m = bm::Matrix())
    {
        bm::Component c;
        c.name = base;
        c.matrix = m;
        glyph.components.push_back(c);
    }

    ot::GlyphConversion conversion()
    {
        ot::GlyphConversion c(font, options);
        for (const bm::Ref<bm::Glyph> &g : glyphs)
            c.glyphsByName[g->name] = g.get();
        return c;
    }

    // Converts the glyph as the writer does and answers its record.
    const bm::TrueTypeData &convert(bm::Glyph &glyph)
    {
        ot::GlyphConversion c = conversion();
        c.convertGlyph(glyph, c.mustDecompose(&glyph));
        return *glyph.ttData();
    }
};

} // namespace bmtest
