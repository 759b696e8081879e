#include "brelmark/debug/XmlDumpText.h"
#include "brelmark/records/Layer.h"
#include "brelmark/records/Shape.h"

#include <ostream>

namespace bm {

void Shape::writeXml(std::ostream &out) const
{
    std::string line = "<shape";
    if (!name.empty())
        line += xmlTextAttribute("name", name);
    if (!contours.empty())
        line += xmlIntAttribute("count", static_cast<std::int32_t>(contours.size()));
    if (opacity != 1)
        line += xmlNumberAttribute("opacity", opacity);
    if (matrix.standard() && contours.empty()) {
        writeXmlLine(out, line + " />");
        return;
    }
    writeXmlLine(out, line + ">");
    if (!matrix.standard())
        matrix.writeXml(out);
    for (const Contour &contour : contours)
        contour.writeXml(out);
    writeXmlLine(out, "</shape>");
}

void Layer::writeXml(std::ostream &out) const
{
    std::string line = "<layer";
    if (!name.empty())
        line += xmlTextAttribute("name", name);
    if (!shapes.empty())
        line += xmlIntAttribute("count", static_cast<std::int32_t>(shapes.size()));
    if (opacity != 1)
        line += xmlNumberAttribute("opacity", opacity);
    if (!visible)
        line += xmlBoolAttribute("visible", false);
    if (locked)
        line += xmlBoolAttribute("locked", true);
    if (service)
        line += xmlBoolAttribute("service", true);
    // Guides, hints and anchors are not written, but they still give the long form.
    const bool children = !matrix.standard() || !guides.empty() || !hints.empty() || !anchors.empty()
                          || hasReference() || !shapes.empty();
    if (!children) {
        writeXmlLine(out, line + " />");
        return;
    }
    writeXmlLine(out, line + ">");
    if (!matrix.standard())
        matrix.writeXml(out);
    if (hasReference())
        reference.writeXml(out);
    for (const Shape &shape : shapes)
        shape.writeXml(out);
    writeXmlLine(out, "</layer>");
}

} // namespace bm
