#include "brelmark/builder/Builder.h"

#include "brelmark/geometry/curves/Curve.h"
#include "brelmark/geometry/curves/Tolerances.h"

#include <utility>

namespace bm {

bool Builder::beginContour(int open, int)
{
    currentContour = std::make_unique<Contour>(open != 0);
    return true;
}

void Builder::moveTo(const Point &p, int smooth)
{
    if (currentContour)
        currentContour->nodes.emplace_back(bmMOVE, p, smooth != 0);
}

void Builder::lineTo(const Point &p, int smooth)
{
    if (!currentContour)
        return;
    NodeList &nodes = currentContour->nodes;
    if (skipDegenerate && !nodes.empty() && squaredDistance(nodes.back().point, p) < kShortLineSquared)
        return;
    nodes.emplace_back(bmLINE, p, smooth != 0);
}

void Builder::offCurve(const Point &p, int smooth)
{
    if (currentContour)
        currentContour->nodes.emplace_back(bmOFFCURVE, p, smooth != 0);
}

void Builder::curveTo(const Point &c1, const Point &c2, const Point &p, int smooth)
{
    if (!currentContour)
        return;
    NodeList &nodes = currentContour->nodes;
    if (skipDegenerate && !nodes.empty()) {
        const Curve curve(nodes.back().point, c1, c2, p);
        if (curve.quickLength() < kShortCurveLength)
            return;
        if (curve.isFlat(kFlatnessTolerance)) {
            // A straight curve is a line, or nothing when it comes back to its start.
            if (!fuzzyEqualPoint(curve.q0, p))
                nodes.emplace_back(bmLINE, p, smooth != 0);
            return;
        }
    }
    nodes.emplace_back(bmCURVE, c1);
    nodes.emplace_back(bmCURVE, c2);
    nodes.emplace_back(bmLINE, p, smooth != 0);
}

void Builder::nodeName(const std::string &name)
{
    if (currentContour && !currentContour->nodes.empty())
        currentContour->nodes.back().name = name;
}

void Builder::endContour(bool closedByCurve)
{
    if (!currentContour)
        return;
    NodeList &nodes = currentContour->nodes;
    if (!nodes.empty()) {
        nodes.front().kind = bmMOVE;
        // The sender repeats the first node as the end of a closing segment.
        if (closedByCurve)
            nodes.pop_back();
        else if (!currentContour->open && nodes.size() > 2 && nodes.back().isOnCurve()
                 && fuzzyEqualPoint(nodes.back().point, nodes.front().point))
            nodes.pop_back();
    }
    // Without a shape the contour stays current for a derived builder to take.
    if (currentShape) {
        currentShape->contours.push_back(std::move(*currentContour));
        currentContour.reset();
    }
}

bool Builder::beginShape(const std::string &name, int, bool)
{
    currentShape = std::make_unique<Shape>();
    currentShape->name = name;
    return true;
}

void Builder::pen(const Brush &brush)
{
    if (currentShape)
        currentShape->pen = brush;
}

void Builder::body(const Brush &brush)
{
    if (currentShape)
        currentShape->body = brush;
}

void Builder::endShape()
{
    if (currentLayer && currentShape)
        currentLayer->shapes.push_back(std::move(*currentShape));
    currentShape.reset();
}

bool Builder::beginLayer(double advanceWidth, double advanceHeight, const std::string &name, bool visible,
                         bool locked, int)
{
    currentLayer = std::make_unique<Layer>(name);
    currentLayer->visible = visible;
    currentLayer->locked = locked;
    currentLayer->hasAdvanceWidth = true;
    currentLayer->hasAdvanceHeight = true;
    currentLayer->advanceWidth = advanceWidth;
    currentLayer->advanceHeight = advanceHeight;
    return true;
}

void Builder::endLayer() { currentLayer.reset(); }

void Builder::guide(const Point &p0, const Point &p1, const std::string &name, const Color &color)
{
    if (!currentLayer)
        return;
    Guide g;
    g.p0 = p0;
    g.p1 = p1;
    g.name = name;
    g.color = color;
    currentLayer->guides.push_back(g);
}

void Builder::horizontalGuide(double y, const std::string &name, const Color &color)
{
    guide(Point(0, y), Point(1000, y), name, color);
}

void Builder::verticalGuide(double x, const std::string &name, const Color &color)
{
    guide(Point(x, 0), Point(x, 1000), name, color);
}

void Builder::hint(double position, double width, bool horizontal)
{
    if (!currentLayer)
        return;
    Hint h;
    h.v = position;
    h.dv = width;
    h.horizontal = horizontal;
    currentLayer->hints.push_back(h);
}

void Builder::hintCommand(int code, int index)
{
    if (!currentLayer)
        return;
    HintCommand command;
    command.code = code;
    command.index = index;
    currentLayer->hintsProgram.push_back(command);
}

} // namespace bm
