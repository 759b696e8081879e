#include "brelmark/records/Layer.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace bm {

Layer::Layer() { initMembers(); }

Layer::Layer(const std::string &layerName) : Layer() { name = layerName; }

void Layer::initMembers()
{
    opacity = 1.0;
    visible = true;
    locked = false;
    service = false;
    wireframe = false;
    active = false;
    color = 0;
    hasAdvanceWidth = false;
    hasAdvanceHeight = false;
    hasVsb = false;
    advanceWidth = 0;
    advanceHeight = 0;
    vsb = 0;
}

void Layer::copyAppearance(const Layer &other)
{
    name = other.name;
    matrix = other.matrix;
    opacity = other.opacity;
    visible = other.visible;
    locked = other.locked;
    service = other.service;
    wireframe = other.wireframe;
    active = other.active;
    reference = other.reference;
}

bool Layer::hasReference() const
{
    return std::fabs(reference.x) > kCoincidentTolerance || std::fabs(reference.y) > kCoincidentTolerance;
}

std::int32_t Layer::countNodes() const
{
    std::int32_t count = 0;
    for (const Shape &shape : shapes)
        count += shape.countNodes();
    return count;
}

std::int32_t Layer::countContours() const
{
    std::int32_t count = 0;
    for (const Shape &shape : shapes)
        count += shape.countContours();
    return count;
}

std::int32_t Layer::countShapes() const
{
    return static_cast<std::int32_t>(
        std::count_if(shapes.begin(), shapes.end(), [](const Shape &s) { return s.hasContours(); }));
}

std::int32_t Layer::countPictures() const
{
    return static_cast<std::int32_t>(
        std::count_if(shapes.begin(), shapes.end(), [](const Shape &s) { return s.hasPicture(true); }));
}

bool Layer::hasPictures(bool withImageData) const
{
    return std::any_of(shapes.begin(), shapes.end(),
                       [withImageData](const Shape &s) { return s.hasPicture(withImageData); });
}

bool Layer::hasSvgData() const
{
    return std::any_of(shapes.begin(), shapes.end(), [](const Shape &s) { return s.hasSvgData(); });
}

bool Layer::hasColors() const
{
    return std::any_of(shapes.begin(), shapes.end(), [](const Shape &s) { return s.hasColor(); });
}

void Layer::checkContours()
{
    for (Shape &shape : shapes)
        shape.checkContours();
}

Contour &Layer::addContour(const Contour &contour)
{
    if (shapes.empty())
        shapes.emplace_back();
    return shapes.front().addContour(contour);
}

} // namespace bm
