#include "brelmark/records/Layer.h"

#include <cmath>
#include <vector>

namespace bm {

namespace {

constexpr double kLayerOverlapCurveTolerance = 5;

void layerRoundNodes(Shape &shape)
{
    for (Contour &contour : shape.contours)
        for (Node &node : contour.nodes)
            node.point = Point(std::round(node.point.x), std::round(node.point.y)); // half away from 0
}

} // namespace

Layer &Layer::transform(const Matrix &m, bool apply)
{
    if (m.standard())
        return *this;
    for (Shape &shape : shapes) {
        shape.transform(m);
        if (apply)
            shape.applyTransform();
    }
    // Own metrics are distances: only the linear part applies.
    if (hasAdvanceWidth)
        advanceWidth = m.m11 * advanceWidth;
    if (hasAdvanceHeight)
        advanceHeight = m.m22 * advanceHeight;
    return *this;
}

Layer &Layer::transformedCopy(Layer &target, const Matrix &m, bool apply) const
{
    target = *this;
    return target.transform(m, apply);
}

void Layer::applyMatrix()
{
    for (Shape &shape : shapes) {
        shape.transform(matrix);
        shape.applyTransform();
    }
    matrix = Matrix();
}

double Layer::area() const
{
    double sum = 0;
    for (const Shape &shape : shapes)
        sum += shape.area();
    return sum;
}

bool Layer::removeOverlap(bool toCubic)
{
    if (shapes.empty())
        return false;
    std::vector<double> areas;
    double total = 0;
    for (Shape &shape : shapes) {
        shape.applyTransform();
        areas.push_back(shape.area());
        total += areas.back();
    }
    // Shapes drawn against the layer's overall direction are cut-outs: turn them to match.
    Shape merged;
    auto area = areas.begin();
    for (const Shape &shape : shapes) {
        const bool against = total * *area++ < 0;
        for (const Contour &contour : shape.contours) {
            Contour &copy = merged.addContour(contour);
            if (against)
                copy.reverse();
            if (toCubic)
                copy.toCurves(kLayerOverlapCurveTolerance, false);
        }
    }
    shapes.clear();
    layerRoundNodes(merged);
    const int result = merged.removeOverlap(false);
    shapes.push_back(std::move(merged));
    return result == 0;
}

bool Layer::correctDirection(bool positive, bool perContour)
{
    bool changed = false;
    for (Shape &shape : shapes)
        changed = shape.correctDirection(positive, perContour) || changed;
    return changed;
}

} // namespace bm
