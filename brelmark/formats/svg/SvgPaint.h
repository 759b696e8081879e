#pragma once

#include "brelmark/records/Brush.h"
#include "brelmark/records/Shape.h"
#include "brelmark/xml/XmlTree.h"

#include <map>
#include <string>
#include <string_view>

namespace svg {

// A fill or stroke value as written: none, a colour, the current colour or a paint server
// reference with its fallback.
struct Paint {
    enum Kind { None, Solid, Current, Server };
    Kind kind = None;
    bm::Color color{0, 0, 0, 1};
    std::string server; // the id a Server paint refers to; color is its fallback (alpha 0: none)
};

// The painting properties an element inherits from its ancestors, with the opacity of the
// whole group multiplied in.
struct PaintState {
    Paint fill{Paint::Solid, bm::Color(0, 0, 0, 1), {}};
    Paint stroke;
    bm::Color current{0, 0, 0, 1}; // the color property, for currentColor
    double fillOpacity = 1;
    double strokeOpacity = 1;
    double strokeWidth = 1;
    std::int32_t join = bm::jtMiter;
    std::int32_t cap = bm::ctFlat;
    double opacity = 1;
    bool visible = true;

    // The element's presentation attributes, then its style attribute. False when the
    // element is not displayed at all.
    bool apply(const bm::XmlElement &element);
    // The paint with currentColor replaced by the color property.
    Paint effective(const Paint &paint) const;

private:
    bool set(std::string_view property, std::string_view value);
};

// Brushes of paints; gradients come from the document's elements by id.
class PaintResolver {
public:
    explicit PaintResolver(const std::map<std::string, const bm::XmlElement *> &ids) : ids_(ids) {}

    // The contours are the shape's, in its own coordinates: a gradient in bounding-box
    // units spans their box.
    bm::Brush brush(const Paint &paint, double opacity, const bm::ContourList &contours) const;

private:
    const std::map<std::string, const bm::XmlElement *> &ids_;

    bool gradientBrush(const bm::XmlElement &gradient, double opacity, const bm::ContourList &contours,
                       bm::Brush &brush) const;
};

} // namespace svg
