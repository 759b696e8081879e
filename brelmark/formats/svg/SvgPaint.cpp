#include "brelmark/formats/svg/SvgPaint.h"

#include "brelmark/formats/svg/SvgAttributeValues.h"
#include "brelmark/formats/svg/SvgNumberScanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace svg {

namespace {

// Gradients may take their stops and coordinates from others ("href"); deeper chains stop.
constexpr int kMaxGradientLinks = 8;

double clampedUnit(double v) { return std::fmin(1.0, std::fmax(0.0, v)); }

// A number, or a percentage of 1.
bool readFraction(std::string_view text, double &value)
{
    NumberScanner scan(text);
    if (!scan.number(value))
        return false;
    if (scan.peek() == '%')
        value /= 100;
    return true;
}

bool readPaint(std::string_view text, const Paint &inherited, Paint &paint)
{
    text = trimmed(text);
    if (text == "inherit") {
        paint = inherited;
        return true;
    }
    if (text == "none") {
        paint = Paint();
        return true;
    }
    if (text == "currentColor") {
        paint = Paint{Paint::Current, {}, {}};
        return true;
    }
    if (text.substr(0, 5) == "url(#") {
        const std::size_t close = text.find(')');
        if (close == std::string_view::npos)
            return false;
        Paint server{Paint::Server, {}, std::string(text.substr(5, close - 5))};
        Paint fallback;
        if (readPaint(text.substr(close + 1), inherited, fallback) && fallback.kind == Paint::Solid)
            server.color = fallback.color; // kept as the fallback's colour, alpha 1
        else
            server.color.a = 0; // no fallback: nothing is painted
        paint = server;
        return true;
    }
    bm::Color color;
    if (!readColor(text, color))
        return false;
    paint = Paint{Paint::Solid, color, {}};
    return true;
}

// Each "name: value" declaration of a style attribute.
template <typename Declare>
void forEachDeclaration(std::string_view style, Declare declare)
{
    while (!style.empty()) {
        const std::size_t end = std::min(style.find(';'), style.size());
        const std::string_view item = style.substr(0, end);
        const std::size_t colon = item.find(':');
        if (colon != std::string_view::npos)
            declare(trimmed(item.substr(0, colon)), trimmed(item.substr(colon + 1)));
        style.remove_prefix(std::min(end + 1, style.size()));
    }
}

std::vector<bm::GradientStop> gradientStops(const bm::XmlElement &gradient)
{
    std::vector<bm::GradientStop> stops;
    double previous = 0;
    for (const bm::XmlElement &stop : gradient.children) {
        if (stop.localName() != "stop")
            continue;
        bm::GradientStop s;
        s.color = bm::Color(0, 0, 0, 1);
        double offset = 0;
        double alpha = 1;
        const auto property = [&](std::string_view name, std::string_view value) {
            if (name == "offset")
                readFraction(value, offset);
            else if (name == "stop-color")
                readColor(value, s.color);
            else if (name == "stop-opacity")
                readFraction(value, alpha);
        };
        for (const auto &attribute : stop.attributes)
            property(attribute.first, attribute.second);
        if (const std::string *style = stop.attribute("style"))
            forEachDeclaration(*style, property);
        // Offsets never run backwards.
        s.position = previous = std::fmax(previous, clampedUnit(offset));
        s.color.a = clampedUnit(alpha);
        stops.push_back(s);
    }
    return stops;
}

// The node box of the contours (handles included, which is enough for a gradient's span).
bm::Matrix contourBox(const bm::ContourList &contours)
{
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    for (const bm::Contour &contour : contours)
        for (const bm::Node &node : contour.nodes) {
            x0 = std::fmin(x0, node.point.x);
            y0 = std::fmin(y0, node.point.y);
            x1 = std::fmax(x1, node.point.x);
            y1 = std::fmax(y1, node.point.y);
        }
    return x1 < x0 ? bm::Matrix() : bm::Matrix(x1 - x0, 0, 0, y1 - y0, x0, y0);
}

} // namespace

bool PaintState::apply(const bm::XmlElement &element)
{
    const double inheritedOpacity = opacity;
    opacity = 1;
    bool displayed = true;
    for (const auto &attribute : element.attributes)
        displayed = set(attribute.first, attribute.second) && displayed;
    if (const std::string *style = element.attribute("style"))
        forEachDeclaration(*style, [&](std::string_view name, std::string_view value) {
            displayed = set(name, value) && displayed;
        });
    opacity *= inheritedOpacity;
    return displayed;
}

bool PaintState::set(std::string_view property, std::string_view value)
{
    double number = 0;
    value = trimmed(value);
    if (property == "fill")
        readPaint(value, fill, fill);
    else if (property == "stroke")
        readPaint(value, stroke, stroke);
    else if (property == "color")
        readColor(value, current);
    else if (property == "fill-opacity" && readFraction(value, number))
        fillOpacity = clampedUnit(number);
    else if (property == "stroke-opacity" && readFraction(value, number))
        strokeOpacity = clampedUnit(number);
    else if (property == "opacity" && readFraction(value, number))
        opacity = clampedUnit(number);
    else if (property == "stroke-width" && readFraction(value, number) && number >= 0)
        strokeWidth = number;
    else if (property == "stroke-linejoin")
        join = value == "round" ? bm::jtRound : value == "bevel" ? bm::jtBevel : bm::jtMiter;
    else if (property == "stroke-linecap")
        cap = value == "round" ? bm::ctRound : value == "square" ? bm::ctSquare : bm::ctFlat;
    else if (property == "visibility")
        visible = value != "hidden" && value != "collapse";
    else if (property == "display")
        return value != "none";
    return true;
}

Paint PaintState::effective(const Paint &paint) const
{
    return paint.kind == Paint::Current ? Paint{Paint::Solid, current, {}} : paint;
}

bm::Brush PaintResolver::brush(const Paint &paint, double opacity, const bm::ContourList &contours) const
{
    switch (paint.kind) {
    case Paint::None:
        return bm::Brush();
    case Paint::Solid:
    case Paint::Current: {
        bm::Color c = paint.color;
        c.a = opacity;
        return bm::Brush(bm::bkSolid, c);
    }
    case Paint::Server:
        break;
    }
    bm::Brush result;
    const auto found = ids_.find(paint.server);
    if (found != ids_.end() && gradientBrush(*found->second, opacity, contours, result))
        return result;
    if (paint.color.a == 0)
        return bm::Brush();
    bm::Color c = paint.color;
    c.a = opacity;
    return bm::Brush(bm::bkSolid, c);
}

bool PaintResolver::gradientBrush(const bm::XmlElement &gradient, double opacity, const bm::ContourList &contours,
                                  bm::Brush &brush) const
{
    const std::string kind = gradient.localName();
    if (kind != "linearGradient" && kind != "radialGradient")
        return false;
    // Attributes and stops not on the gradient itself come from the ones it links to.
    std::vector<const bm::XmlElement *> chain{&gradient};
    for (int i = 0; i < kMaxGradientLinks; ++i) {
        const std::string *href = chain.back()->attribute("xlink:href");
        href = href ? href : chain.back()->attribute("href");
        const auto next = href && !href->empty() && (*href)[0] == '#' ? ids_.find(href->substr(1)) : ids_.end();
        if (next == ids_.end())
            break;
        chain.push_back(next->second);
    }
    const auto attribute = [&](const char *name) -> const std::string * {
        for (const bm::XmlElement *e : chain)
            if (const std::string *value = e->attribute(name))
                return value;
        return nullptr;
    };
    std::vector<bm::GradientStop> stops;
    for (const bm::XmlElement *e : chain)
        if (stops.empty())
            stops = gradientStops(*e);
    if (stops.empty())
        return false;
    for (bm::GradientStop &stop : stops)
        stop.color.a *= opacity;
    // One stop, or a radial gradient (which brushes cannot hold): its outer colour.
    if (stops.size() == 1 || kind == "radialGradient") {
        brush = bm::Brush(bm::bkSolid, stops.back().color);
        return true;
    }
    brush = bm::Brush(bm::bkGradient, stops.front().color);
    brush.gradient.kind = 1;
    brush.gradient.stops = stops;
    brush.gradient.start = bm::Point(readLength(attribute("x1"), 0), readLength(attribute("y1"), 0));
    brush.gradient.end = bm::Point(readLength(attribute("x2"), 1), readLength(attribute("y2"), 0));
    const std::string *units = attribute("gradientUnits");
    const std::string *transform = attribute("gradientTransform");
    const bm::Matrix gradientMatrix = transform ? readTransform(*transform) : bm::Matrix();
    const bool userSpace = units && *units == "userSpaceOnUse";
    brush.gradient.matrix = userSpace ? gradientMatrix : gradientMatrix.multiplied(contourBox(contours));
    return true;
}

} // namespace svg
