#pragma once

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/GlyphsR.h"
#include "brelmark/records/Layer.h"

#include "RecordingTransfer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace bmtest {

// A closed counter-clockwise rectangle of line nodes from its lower-left corner.
inline bm::Contour boxContour(double x, double y, double w, double h)
{
    bm::Contour c;
    c.nodes.emplace_back(bm::bmMOVE, bm::Point(x, y));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x + w, y));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x + w, y + h));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x, y + h));
    return c;
}

inline bm::Shape boxShape(double x, double y, double w, double h)
{
    bm::Shape s;
    s.addContour(boxContour(x, y, w, h));
    return s;
}

// A layer whose flags are given as letters: a active, s service, h hidden.
inline bm::Layer flaggedLayer(const std::string &name, const std::string &flags = "")
{
    bm::Layer layer(name);
    layer.active = flags.find('a') != std::string::npos;
    layer.service = flags.find('s') != std::string::npos;
    layer.visible = flags.find('h') == std::string::npos;
    return layer;
}

// A glyph whose "Body" layer holds one rectangle.
inline bm::Ref<bm::Glyph> boxGlyph(const std::string &name, double x, double y, double w, double h)
{
    auto glyph = bm::makeRef<bm::Glyph>(name);
    glyph->bmDataCreate()->bodyLayerStrict().shapes.push_back(boxShape(x, y, w, h));
    return glyph;
}

inline bm::Component componentOf(const std::string &name, const bm::Matrix &m = bm::Matrix())
{
    bm::Component c;
    c.name = name;
    c.matrix = m;
    return c;
}

inline bm::Ref<bm::Glyph> compositeGlyph(const std::string &name, std::initializer_list<bm::Component> components)
{
    auto glyph = bm::makeRef<bm::Glyph>(name);
    glyph->components.assign(components.begin(), components.end());
    return glyph;
}

// Glyphs owned by the set and found by name.
struct GlyphSet {
    std::vector<bm::Ref<bm::Glyph>> glyphs;
    bm::GlyphNameIndex index;

    bm::Glyph &add(bm::Ref<bm::Glyph> glyph)
    {
        index[glyph->name] = glyph.get();
        glyphs.push_back(glyph);
        return *glyph;
    }
    bm::GlyphsR view() const { return bm::GlyphsR(index); }
};

inline void expectBox(const bm::Rect &box, double x1, double y1, double x2, double y2, const std::string &what = "")
{
    EXPECT_FALSE(box.empty) << what;
    EXPECT_NEAR(box.x1, x1, 1e-9) << what;
    EXPECT_NEAR(box.y1, y1, 1e-9) << what;
    EXPECT_NEAR(box.x2, x2, 1e-9) << what;
    EXPECT_NEAR(box.y2, y2, 1e-9) << what;
}

// Points of every node of the layer, in running order.
inline std::vector<bm::Point> layerPoints(const bm::Layer &layer)
{
    std::vector<bm::Point> points;
    for (const bm::Shape &s : layer.shapes)
        for (const bm::Contour &c : s.contours)
            for (const bm::Node &n : c.nodes)
                points.push_back(n.point.transformed(s.matrix));
    return points;
}

} // namespace bmtest

namespace bmtest {

// Records glyph- and layer-level calls as well as the contour-level ones.
class GlyphRecorder : public RecordingTransfer {
public:
    bool takeGlyph = false;

    bool beginGlyph(const std::string &name, int index) override
    {
        calls.push_back("beginGlyph " + name + " " + std::to_string(index));
        return accept;
    }
    bool glyph(const bm::Glyph &) override
    {
        calls.push_back("glyph");
        return takeGlyph;
    }
    void advance(const bm::Point &p) override { calls.push_back("advance " + pointText(p)); }
    void unicode(std::uint32_t u) override { calls.push_back("unicode " + std::to_string(u)); }
    void glyphTag(const std::string &key, const std::string &value) override
    {
        calls.push_back("glyphTag " + key + "=" + value);
    }
    void component(const std::string &name, const bm::Matrix &m) override
    {
        calls.push_back("component " + name + " " + pointText({m.dx, m.dy}));
    }
    void caret(const bm::OtValue &value, const std::string &name) override
    {
        calls.push_back("caret " + pointText({value.value, 0}) + " " + name);
    }
    bool beginLayer(double width, double height, const std::string &name, bool visible, bool locked,
                    int shapeCount) override
    {
        calls.push_back("beginLayer " + pointText({width, height}) + " " + name + " " + std::to_string(visible)
                        + std::to_string(locked) + " " + std::to_string(shapeCount));
        return accept;
    }
    void hint(double position, double width, bool horizontal) override
    {
        calls.push_back("hint " + pointText({position, width}) + " " + std::to_string(horizontal));
    }
    void endLayer() override { calls.push_back("endLayer"); }
    void endGlyph() override { calls.push_back("endGlyph"); }
};

} // namespace bmtest
