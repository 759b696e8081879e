#include "brelmark/records/Layer.h"

#include <algorithm>

namespace bm {

namespace {

// The two operations of master arithmetic, applied value by value.
enum class LayerArithmetic { add, subtract };

double layerCombine(double a, double b, LayerArithmetic op)
{
    return op == LayerArithmetic::add ? a + b : a - b;
}

Point layerCombine(const Point &a, const Point &b, LayerArithmetic op)
{
    return op == LayerArithmetic::add ? a + b : a - b;
}

Matrix layerCombine(const Matrix &a, const Matrix &b, LayerArithmetic op)
{
    return {layerCombine(a.m11, b.m11, op), layerCombine(a.m12, b.m12, op), layerCombine(a.m21, b.m21, op),
            layerCombine(a.m22, b.m22, op), layerCombine(a.dx, b.dx, op), layerCombine(a.dy, b.dy, op)};
}

Guide layerCombinedGuide(const Guide &a, const Guide &b, LayerArithmetic op)
{
    Guide g;
    g.p0 = layerCombine(a.p0, b.p0, op);
    g.p1 = layerCombine(a.p1, b.p1, op);
    g.name = a.name;
    g.color = a.color;
    return g;
}

Anchor layerCombinedAnchor(const Anchor &a, const Anchor &b, LayerArithmetic op)
{
    Anchor result;
    result.x.value = layerCombine(a.x.value, b.x.value, op);
    result.y.value = layerCombine(a.y.value, b.y.value, op);
    result.name = a.name;
    result.mark = a.mark;
    return result;
}

// The result of a sum or difference when one side has no shapes; false when both have some.
bool layerTrivialResult(const Layer &a, const Layer &b, LayerArithmetic op, Layer &result)
{
    if (b.shapes.empty()) {
        result = a;
        return true;
    }
    if (!a.shapes.empty())
        return false;
    if (op == LayerArithmetic::add)
        result = b;
    else
        b.scaled(result, -1);
    return true;
}

Layer layerCombined(const Layer &a, const Layer &b, LayerArithmetic op)
{
    Layer result;
    if (layerTrivialResult(a, b, op, result))
        return result;
    result.copyAppearance(a);
    result.matrix = layerCombine(a.matrix, b.matrix, op);
    auto theirShape = b.shapes.begin();
    for (auto mine = a.shapes.begin(); mine != a.shapes.end() && theirShape != b.shapes.end(); ++mine)
        result.shapes.push_back(op == LayerArithmetic::add ? *mine + *theirShape++ : *mine - *theirShape++);
    const std::size_t guideCount = std::min(a.guides.size(), b.guides.size());
    for (std::size_t i = 0; i < guideCount; ++i)
        result.guides.push_back(layerCombinedGuide(a.guides[i], b.guides[i], op));
    const std::size_t anchorCount = std::min(a.anchors.size(), b.anchors.size());
    for (std::size_t i = 0; i < anchorCount; ++i)
        result.anchors.push_back(layerCombinedAnchor(a.anchors[i], b.anchors[i], op));
    return result;
}

void layerCombineInPlace(Layer &a, const Layer &b, LayerArithmetic op)
{
    if (b.shapes.empty())
        return;
    if (a.shapes.empty()) {
        layerTrivialResult(a, b, op, a);
        return;
    }
    auto theirShape = b.shapes.begin();
    for (auto mine = a.shapes.begin(); mine != a.shapes.end() && theirShape != b.shapes.end(); ++mine) {
        if (op == LayerArithmetic::add)
            *mine += *theirShape++;
        else
            *mine -= *theirShape++;
    }
    const std::size_t guideCount = std::min(a.guides.size(), b.guides.size());
    for (std::size_t i = 0; i < guideCount; ++i) {
        a.guides[i].p0 = layerCombine(a.guides[i].p0, b.guides[i].p0, op);
        a.guides[i].p1 = layerCombine(a.guides[i].p1, b.guides[i].p1, op);
    }
    const std::size_t anchorCount = std::min(a.anchors.size(), b.anchors.size());
    for (std::size_t i = 0; i < anchorCount; ++i) {
        a.anchors[i].x.value = layerCombine(a.anchors[i].x.value, b.anchors[i].x.value, op);
        a.anchors[i].y.value = layerCombine(a.anchors[i].y.value, b.anchors[i].y.value, op);
    }
}

} // namespace

std::int32_t Layer::isCompatible(const Layer &other, bool deep) const
{
    if (shapes.size() != other.shapes.size())
        return 0;
    std::int32_t result = 2;
    auto theirs = other.shapes.begin();
    for (const Shape &mine : shapes) {
        const std::int32_t c = mine.isCompatible(*theirs++, deep);
        if (c == 0)
            return 0;
        result = std::min(result, c);
    }
    return result;
}

void Layer::makeCompatible(Layer &other, bool alignStart, bool matchSegments)
{
    if (shapes.size() != other.shapes.size())
        return;
    auto theirs = other.shapes.begin();
    for (Shape &mine : shapes)
        mine.makeCompatible(*theirs++, alignStart, matchSegments);
}

std::int32_t Layer::collectPoints(std::vector<Point> &points, std::vector<std::int32_t> &shapeEnds,
                                  std::vector<Matrix> &matrices) const
{
    const std::int32_t count = countNodes();
    points.resize(static_cast<std::size_t>(count));
    shapeEnds.clear();
    matrices.clear();
    std::size_t running = 0;
    for (const Shape &shape : shapes) {
        for (const Contour &contour : shape.contours)
            for (const Node &node : contour.nodes)
                points[running++] = node.point;
        shapeEnds.push_back(static_cast<std::int32_t>(running) - 1);
        matrices.push_back(shape.matrix);
    }
    return count;
}

bool Layer::setPoints(const std::vector<Point> &points)
{
    if (points.size() != static_cast<std::size_t>(countNodes()))
        return false;
    auto point = points.begin();
    for (Shape &shape : shapes)
        for (Contour &contour : shape.contours)
            for (Node &node : contour.nodes)
                node.point = *point++;
    return true;
}

void Layer::collectNamedNodes(NodeList &nodes) const
{
    nodes.clear();
    for (const Shape &shape : shapes)
        for (const Contour &contour : shape.contours)
            for (const Node &node : contour.nodes)
                if (!node.name.empty())
                    nodes.push_back(node);
}

void Layer::restoreNodeNames(const NodeList &nodes, double tolerance)
{
    for (Shape &shape : shapes)
        shape.assignNodeNamesFrom(nodes, tolerance);
}

Layer Layer::operator+(const Layer &other) const { return layerCombined(*this, other, LayerArithmetic::add); }

Layer Layer::operator-(const Layer &other) const
{
    return layerCombined(*this, other, LayerArithmetic::subtract);
}

Layer &Layer::addInPlace(const Layer &other)
{
    layerCombineInPlace(*this, other, LayerArithmetic::add);
    return *this;
}

Layer &Layer::subtractInPlace(const Layer &other)
{
    layerCombineInPlace(*this, other, LayerArithmetic::subtract);
    return *this;
}

Layer &Layer::scaled(Layer &target, double factor) const
{
    if (factor == 1.0) {
        target = *this;
        return target;
    }
    return transformedCopy(target, Matrix(factor, 0, 0, factor, 0, 0), true);
}

} // namespace bm
