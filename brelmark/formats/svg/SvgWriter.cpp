#include "brelmark/formats/svg/SvgWriter.h"

#include "brelmark/formats/svg/Base64.h"
#include "brelmark/formats/svg/SvgNumber.h"
#include "brelmark/formats/svg/SvgPathData.h"
#include "brelmark/sfnt/tables/bitmaps/EmbeddedPng.h"
#include "brelmark/xml/XmlText.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>

namespace svg {

namespace {

std::string svgColorText(const bm::Color &c)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (double channel : {c.r, c.g, c.b}) {
        const int v = static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
        text += digits[v >> 4];
        text += digits[v & 15];
    }
    return text;
}

// ' name="value"'
std::string svgAttribute(const char *name, const std::string &value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}

const char *svgJoinName(std::int32_t join)
{
    return join == bm::jtBevel ? "bevel" : join == bm::jtRound ? "round" : "miter";
}

const char *svgCapName(std::int32_t cap)
{
    return cap == bm::ctFlat ? "butt" : cap == bm::ctSquare ? "square" : "round";
}

} // namespace

Writer::Writer() = default;

std::string Writer::writeTransform(const bm::Matrix &m)
{
    if (m.standard())
        return {};
    std::string value;
    if (m.m12 != 0 || m.m21 != 0) {
        value = "matrix(" + svgNumberG(m.m11) + ',' + svgNumberG(m.m12) + ',' + svgNumberG(m.m21) + ',' +
                svgNumberG(m.m22) + ',' + svgNumberG(m.dx) + ',' + svgNumberG(m.dy) + ')';
    } else {
        // Translate first in the list: it then applies after the scale and keeps the matrix's own values.
        if (m.dx != 0 || m.dy != 0)
            value = "translate(" + svgNumberG(m.dx) + ',' + svgNumberG(m.dy) + ')';
        if (m.m11 != 1 || m.m22 != 1)
            value += (value.empty() ? "" : " ") + ("scale(" + svgNumberG(m.m11) + ',' + svgNumberG(m.m22) + ')');
    }
    return "transform=\"" + value + "\" ";
}

bool Writer::writeDocument(bool wholeDocument, bool imagesToFiles, const bm::Matrix &m, double scale,
                           const bm::ShapeList &shapes, std::ostream &out)
{
    std::string text;
    if (wholeDocument)
        text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg version=\"1.1\" "
               "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n";
    const bm::Matrix placement = m.multiplied(bm::Matrix::scaling(scale, scale));
    bool ok = true;
    for (const bm::Shape &shape : shapes)
        ok = writeShape(shape, placement, imagesToFiles, text) && ok;
    if (wholeDocument)
        text += "</svg>\n";
    out << text;
    return ok && out.good();
}

bool Writer::writeShape(const bm::Shape &shape, const bm::Matrix &placement, bool imagesToFiles, std::string &out)
{
    std::string defs;
    std::string path;
    if (shape.hasContours()) {
        path = "<path" + svgAttribute("d", pathData(shape.contours)) + paint(shape.body, "fill", defs);
        if (shape.pen.kind != bm::bkEmpty) {
            path += paint(shape.pen, "stroke", defs);
            if (shape.width > 0)
                path += svgAttribute("stroke-width", svgNumber(shape.width));
            path += svgAttribute("stroke-linejoin", svgJoinName(shape.join_type)) +
                    svgAttribute("stroke-linecap", svgCapName(shape.cap_type));
        }
        path += "/>";
    }
    std::string picture;
    const bool ok = shape.picture.isEmpty() || writePicture(shape, imagesToFiles, picture);
    out += "<g ";
    if (!shape.name.empty())
        out += "id=\"" + bm::xmlEscape(shape.name) + "\" ";
    out += writeTransform(shape.matrix.multiplied(placement));
    if (shape.opacity != 1)
        out += "opacity=\"" + svgNumber(shape.opacity) + "\" ";
    out.back() = '>'; // every attribute above ends in a blank
    out += defs + picture + path + "</g>\n";
    return ok;
}

bool Writer::writePicture(const bm::Shape &shape, bool imagesToFiles, std::string &out)
{
    std::vector<std::uint8_t> png;
    if (!ot::writeEmbeddedPng(shape.picture, png))
        return false;
    std::string href = "data:image/png;base64," + base64Encode(png);
    if (imagesToFiles && !imageFolder.empty()) {
        href = "image" + std::to_string(++imageCount_) + ".png";
        std::ofstream file(imageFolder + "/" + href, std::ios::binary);
        file.write(reinterpret_cast<const char *>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!file)
            return false;
    }
    // Row r of a picture covers y from r to r + 1 in shape space, as in an SVG image: the
    // shape's matrix alone places it.
    out += "<image" + svgAttribute("width", svgNumber(shape.picture.width)) +
           svgAttribute("height", svgNumber(shape.picture.height)) + " xlink:href=\"" + href + "\"/>";
    return true;
}

std::string Writer::paint(const bm::Brush &brush, const char *attribute, std::string &defs)
{
    const std::string opacityName = std::string(attribute) + "-opacity";
    if (brush.kind == bm::bkSolid) {
        std::string text = svgAttribute(attribute, svgColorText(brush.solid));
        if (brush.solid.a != 1)
            text += svgAttribute(opacityName.c_str(), svgNumber(brush.solid.a));
        return text;
    }
    if (brush.kind != bm::bkGradient || brush.gradient.stops.empty())
        return svgAttribute(attribute, "none");
    const std::string id = "gradient" + std::to_string(++gradientCount_);
    const bm::Point a = brush.gradient.matrix.map(brush.gradient.start);
    const bm::Point b = brush.gradient.matrix.map(brush.gradient.end);
    defs += "<linearGradient" + svgAttribute("id", id) + svgAttribute("gradientUnits", "userSpaceOnUse") +
            svgAttribute("x1", svgNumber(a.x)) + svgAttribute("y1", svgNumber(a.y)) + svgAttribute("x2", svgNumber(b.x)) +
            svgAttribute("y2", svgNumber(b.y)) + ">";
    for (const bm::GradientStop &stop : brush.gradient.stops)
        defs += "<stop" + svgAttribute("offset", svgNumber(stop.position)) +
                svgAttribute("stop-color", svgColorText(stop.color)) +
                svgAttribute("stop-opacity", svgNumber(stop.color.a)) + "/>";
    defs += "</linearGradient>";
    return svgAttribute(attribute, "url(#" + id + ")");
}

} // namespace svg
