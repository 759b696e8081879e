#include "brelmark/debug/XmlDumpText.h"
#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/contours/Node.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Rect.h"

#include <ostream>

namespace bm {

void Matrix::writeXml(std::ostream &out) const
{
    std::string line = "<matrix";
    if (m11 != 1)
        line += xmlNumberAttribute("xScale", m11);
    if (m12 != 0)
        line += xmlNumberAttribute("xyScale", m12);
    if (m21 != 0)
        line += xmlNumberAttribute("yxScale", m21);
    if (m22 != 1)
        line += xmlNumberAttribute("yScale", m22);
    if (dx != 0)
        line += xmlNumberAttribute("xOffset", dx);
    if (dy != 0)
        line += xmlNumberAttribute("yOffset", dy);
    writeXmlLine(out, line + " />");
}

void Point::writeXml(std::ostream &out) const
{
    writeXmlLine(out, "<point" + xmlNumberAttribute("x", x) + xmlNumberAttribute("y", y) + " />");
}

std::ostream &Rect::writeXml(std::ostream &out) const
{
    std::string line = "<rect";
    if (empty || inverted()) {
        line += xmlBoolAttribute("empty", true);
    } else {
        line += xmlNumberAttribute("left", x1) + xmlNumberAttribute("bottom", y1);
        if (x2 - x1 != 0)
            line += xmlNumberAttribute("width", x2 - x1);
        if (y2 - y1 != 0)
            line += xmlNumberAttribute("height", y2 - y1);
    }
    writeXmlLine(out, line + " />");
    return out;
}

void Node::writeXml(std::ostream &out) const
{
    std::string line = "<node";
    if (!name.empty())
        line += xmlTextAttribute("name", name);
    line += xmlNumberAttribute("x", point.x) + xmlNumberAttribute("y", point.y);
    if (kind == bmMOVE)
        line += xmlTextAttribute("kind", "move");
    else if (kind == bmOFFCURVE)
        line += xmlTextAttribute("kind", "off");
    else if (kind == bmCURVE)
        line += xmlTextAttribute("kind", "curve");
    if (smooth)
        line += xmlBoolAttribute("smooth", true);
    writeXmlLine(out, line + " />");
}

void Contour::writeXml(std::ostream &out) const
{
    std::string line = "<contour";
    if (open)
        line += xmlBoolAttribute("open", true);
    if (!name.empty())
        line += xmlTextAttribute("name", name);
    if (nodes.empty()) {
        writeXmlLine(out, line + " />");
        return;
    }
    writeXmlLine(out, line + xmlIntAttribute("count", static_cast<std::int32_t>(nodes.size())) + ">");
    for (const Node &node : nodes)
        node.writeXml(out);
    writeXmlLine(out, "</contour>");
}

} // namespace bm
