#pragma once

#include "brelmark/records/Layer.h"

#include "RecordingTransfer.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace bmtest {

// A closed counter-clockwise rectangle of line nodes from its lower-left corner.
inline bm::Contour rectContour(double x, double y, double w, double h)
{
    bm::Contour c;
    c.nodes.emplace_back(bm::bmMOVE, bm::Point(x, y));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x + w, y));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x + w, y + h));
    c.nodes.emplace_back(bm::bmLINE, bm::Point(x, y + h));
    return c;
}

inline bm::Shape shapeOf(std::initializer_list<bm::Contour> contours)
{
    bm::Shape s;
    for (const bm::Contour &c : contours)
        s.addContour(c);
    return s;
}

// A layer holding one shape per contour list.
inline bm::Layer layerOf(std::initializer_list<bm::Shape> shapes)
{
    bm::Layer layer;
    for (const bm::Shape &s : shapes)
        layer.shapes.push_back(s);
    return layer;
}

inline std::vector<std::string> nodeNames(const bm::Layer &layer)
{
    std::vector<std::string> names;
    for (const bm::Shape &s : layer.shapes)
        for (const bm::Contour &c : s.contours)
            for (const bm::Node &n : c.nodes)
                names.push_back(n.name);
    return names;
}

// Records the layer-level calls as well as the contour-level ones.
class LayerRecorder : public RecordingTransfer {
public:
    bool beginLayer(double advanceWidth, double advanceHeight, const std::string &name, bool visible,
                    bool locked, int shapeCount) override
    {
        calls.push_back("beginLayer " + pointText({advanceWidth, advanceHeight}) + " " + name + " "
                        + std::to_string(visible) + std::to_string(locked) + " " + std::to_string(shapeCount));
        return accept;
    }
    void guide(const bm::Point &p0, const bm::Point &p1, const std::string &name, const bm::Color &) override
    {
        calls.push_back("guide " + pointText(p0) + ", " + pointText(p1) + " " + name);
    }
    void hint(double position, double width, bool horizontal) override
    {
        calls.push_back("hint " + pointText({position, width}) + " " + std::to_string(horizontal));
    }
    void anchor(const bm::OtValue &x, const bm::OtValue &y, const std::string &name,
                const bm::Color &color) override
    {
        calls.push_back("anchor " + pointText({x.value, y.value}) + " " + name);
        anchorColors.push_back(color);
    }
    void endLayer() override { calls.push_back("endLayer"); }

    std::vector<bm::Color> anchorColors;
};

} // namespace bmtest
