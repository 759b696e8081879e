#include "brelmark/formats/svg/SvgPictureParser.h"

#include "brelmark/formats/svg/Base64.h"
#include "brelmark/formats/svg/SvgAttributeValues.h"
#include "brelmark/formats/svg/SvgPathReader.h"
#include "brelmark/formats/svg/SvgNumberScanner.h"
#include "brelmark/formats/svg/SvgPaint.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"
#include "brelmark/xml/XmlTree.h"

#include <cmath>
#include <istream>
#include <map>
#include <new>
#include <vector>

namespace svg {

namespace {

// References may nest (a use of a group holding a use ...); deeper ones draw nothing.
constexpr int kMaxUseDepth = 8;

// Pictures in the wild use entities their document type defines; those we never read stay as
// written rather than refusing the picture.
bm::XmlReadOptions svgXmlOptions()
{
    bm::XmlReadOptions options;
    options.keepUnknownReferences = true;
    return options;
}

const std::string *hrefOf(const bm::XmlElement &element)
{
    const std::string *href = element.attribute("xlink:href");
    return href ? href : element.attribute("href");
}

bool isNeverDrawn(const std::string &name)
{
    static const char *const hidden[] = {"defs",   "symbol",  "clipPath",       "mask",          "pattern",
                                         "marker", "title",   "desc",           "metadata",      "style",
                                         "script", "text",    "linearGradient", "radialGradient", "foreignObject"};
    for (const char *h : hidden)
        if (name == h)
            return true;
    return false;
}

class PictureDrawer {
public:
    bm::ShapeList shapes;

    explicit PictureDrawer(const bm::XmlElement &root) : paints_(ids_) { collectIds(root); }

    // False when the document asks for more drawing than the cap allows.
    bool draw(const bm::XmlElement &element, const PaintState &parent, const bm::Matrix &ctm, int useDepth)
    {
        const std::string name = element.localName();
        if (isNeverDrawn(name))
            return true;
        PaintState state = parent;
        if (!state.apply(element))
            return true; // display: none
        if (++drawn_ > SvgPictureParser::kMaxDrawnElements)
            return false;
        bm::Matrix m = ctm;
        if (const std::string *transform = element.attribute("transform"))
            m = readTransform(*transform).multiplied(ctm);
        if (name == "svg" || name == "g" || name == "a" || name == "switch")
            return drawChildren(element, state, m, useDepth);
        if (name == "use")
            return drawUse(element, state, m, useDepth);
        if (!state.visible)
            return true;
        if (name == "image")
            drawImage(element, state, m);
        else
            drawOutline(element, name, state, m);
        return true;
    }

private:
    std::map<std::string, const bm::XmlElement *> ids_;
    PaintResolver paints_;
    std::size_t drawn_ = 0;

    void collectIds(const bm::XmlElement &element)
    {
        if (const std::string *id = element.attribute("id"))
            ids_.emplace(*id, &element);
        for (const bm::XmlElement &child : element.children)
            collectIds(child);
    }

    bool drawChildren(const bm::XmlElement &element, const PaintState &state, const bm::Matrix &m, int useDepth)
    {
        for (const bm::XmlElement &child : element.children)
            if (!draw(child, state, m, useDepth))
                return false;
        return true;
    }

    bool drawUse(const bm::XmlElement &element, const PaintState &state, const bm::Matrix &m, int useDepth)
    {
        const std::string *href = hrefOf(element);
        if (!href || href->empty() || (*href)[0] != '#' || useDepth >= kMaxUseDepth)
            return true; // only elements of this document are drawn
        const auto target = ids_.find(href->substr(1));
        if (target == ids_.end())
            return true;
        const bm::Matrix placed = bm::Matrix::translation(readLength(element.attribute("x"), 0),
                                                          readLength(element.attribute("y"), 0))
                                      .multiplied(m);
        if (target->second->localName() == "symbol")
            return drawChildren(*target->second, state, placed, useDepth + 1);
        return draw(*target->second, state, placed, useDepth + 1);
    }

    void drawOutline(const bm::XmlElement &element, const std::string &name, const PaintState &state,
                     const bm::Matrix &m)
    {
        bm::ContourList contours;
        readOutline(element, name, contours);
        if (contours.empty())
            return;
        bm::Shape shape;
        if (const std::string *id = element.attribute("id"))
            shape.name = *id;
        shape.body = paints_.brush(state.effective(state.fill), state.fillOpacity, contours);
        shape.pen = paints_.brush(state.effective(state.stroke), state.strokeOpacity, contours);
        if (shape.body.kind == bm::bkEmpty && shape.pen.kind == bm::bkEmpty)
            return;
        shape.contours = std::move(contours);
        shape.width = shape.pen.kind == bm::bkEmpty ? 0 : state.strokeWidth;
        shape.join_type = state.join;
        shape.cap_type = state.cap;
        shape.opacity = state.opacity;
        shape.matrix = m;
        shapes.push_back(std::move(shape));
    }

    static void readOutline(const bm::XmlElement &element, const std::string &name, bm::ContourList &contours)
    {
        const auto length = [&](const char *attribute) { return readLength(element.attribute(attribute), 0); };
        if (name == "path") {
            if (const std::string *d = element.attribute("d"))
                readPathData(*d, contours);
            return;
        }
        PathBuilder path(contours);
        if (name == "rect")
            drawRect(path, length("x"), length("y"), length("width"), length("height"), element);
        else if (name == "circle")
            drawEllipse(path, length("cx"), length("cy"), length("r"), length("r"));
        else if (name == "ellipse")
            drawEllipse(path, length("cx"), length("cy"), length("rx"), length("ry"));
        else if (name == "line")
            drawPoints(path, {length("x1"), length("y1"), length("x2"), length("y2")}, false);
        else if (name == "polyline" || name == "polygon")
            drawPoints(path, pointList(element.attribute("points")), name == "polygon");
    }

    static std::vector<double> pointList(const std::string *text)
    {
        std::vector<double> values;
        if (!text)
            return values;
        NumberScanner scan(*text);
        double v = 0;
        while (scan.number(v))
            values.push_back(v);
        return values;
    }

    static void drawPoints(PathBuilder &path, const std::vector<double> &v, bool closed)
    {
        if (v.size() < 4)
            return;
        path.moveTo({v[0], v[1]});
        for (std::size_t i = 2; i + 1 < v.size(); i += 2)
            path.lineTo({v[i], v[i + 1]});
        if (closed)
            path.close();
    }

    static void drawRect(PathBuilder &path, double x, double y, double w, double h, const bm::XmlElement &element)
    {
        if (w <= 0 || h <= 0)
            return;
        const std::string *rxText = element.attribute("rx");
        const std::string *ryText = element.attribute("ry");
        double rx = readLength(rxText ? rxText : ryText, 0);
        double ry = readLength(ryText ? ryText : rxText, 0);
        rx = std::fmin(std::fmax(rx, 0.0), w / 2);
        ry = std::fmin(std::fmax(ry, 0.0), h / 2);
        path.moveTo({x + rx, y});
        path.lineTo({x + w - rx, y});
        path.arcTo(rx, ry, 0, false, true, {x + w, y + ry});
        path.lineTo({x + w, y + h - ry});
        path.arcTo(rx, ry, 0, false, true, {x + w - rx, y + h});
        path.lineTo({x + rx, y + h});
        path.arcTo(rx, ry, 0, false, true, {x, y + h - ry});
        path.lineTo({x, y + ry});
        path.arcTo(rx, ry, 0, false, true, {x + rx, y});
        path.close();
    }

    static void drawEllipse(PathBuilder &path, double cx, double cy, double rx, double ry)
    {
        if (rx <= 0 || ry <= 0)
            return;
        path.moveTo({cx + rx, cy});
        path.arcTo(rx, ry, 0, false, true, {cx, cy + ry});
        path.arcTo(rx, ry, 0, false, true, {cx - rx, cy});
        path.arcTo(rx, ry, 0, false, true, {cx, cy - ry});
        path.arcTo(rx, ry, 0, false, true, {cx + rx, cy});
        path.close();
    }

    // A PNG image embedded as a data URI. Its rows run down from (x, y) in user space, as
    // the rows of the picture do from the shape's origin.
    void drawImage(const bm::XmlElement &element, const PaintState &state, const bm::Matrix &m)
    {
        const std::string *href = hrefOf(element);
        static const std::string pngPrefix = "data:image/png;base64,";
        if (!href || href->compare(0, pngPrefix.size(), pngPrefix) != 0)
            return;
        std::vector<std::uint8_t> png;
        bm::Shape shape;
        if (!base64Decode(std::string_view(*href).substr(pngPrefix.size()), png) ||
            !ot::readEmbeddedPng(png.data(), png.size(), shape.picture))
            return;
        const double pw = shape.picture.width, ph = shape.picture.height;
        const double w = readLength(element.attribute("width"), pw);
        const double h = readLength(element.attribute("height"), ph);
        const bm::Matrix placement(w / pw, 0, 0, h / ph, readLength(element.attribute("x"), 0),
                                   readLength(element.attribute("y"), 0));
        shape.matrix = placement.multiplied(m);
        shape.opacity = state.opacity;
        if (const std::string *id = element.attribute("id"))
            shape.name = *id;
        shapes.push_back(std::move(shape));
    }
};

bool readWholeStream(std::istream &stream, std::string &text)
{
    char buffer[65536];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
        if (text.size() > SvgPictureParser::kMaxDocumentBytes)
            return false;
    }
    return stream.eof();
}

} // namespace

SvgPictureParser::SvgPictureParser() = default;

bool SvgPictureParser::parseStream(std::istream &stream, bm::ShapeList &shapes)
{
    std::string text;
    try {
        if (!readWholeStream(stream, text))
            return false;
    } catch (const std::exception &) {
        return false;
    }
    return parseText(text, shapes);
}

bool SvgPictureParser::parseText(const std::string &text, bm::ShapeList &shapes)
{
    try {
        bm::XmlElement root;
        std::string error;
        if (text.size() > kMaxDocumentBytes || !bm::readXmlTree(text, root, error, svgXmlOptions())
            || root.localName() != "svg")
            return false;
        PictureDrawer drawer(root);
        if (!drawer.draw(root, PaintState(), bm::Matrix(), 0))
            return false;
        shapes.splice(shapes.end(), drawer.shapes);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace svg
