#include "brelmark/debug/XmlDumpText.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/records/Component.h"

#include <cstdio>
#include <ostream>

namespace bm {

namespace {

std::string glyphXmlUnicodeHex(std::int32_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%.4lx", static_cast<unsigned long>(static_cast<std::uint32_t>(value)));
    return text;
}

} // namespace

void Component::writeXml(std::ostream &out) const
{
    std::string line = "<component";
    if (!name.empty())
        line += xmlTextAttribute("link", name);
    if (matrix.standard()) {
        writeXmlLine(out, line + " />");
        return;
    }
    writeXmlLine(out, line + ">");
    matrix.writeXml(out);
    writeXmlLine(out, "</component>");
}

void Glyph::writeXml(std::ostream &out) const
{
    std::string line = "<glyph";
    if (!name.empty())
        line += xmlTextAttribute("name", name);
    if (mark != 0)
        line += xmlIntAttribute("mark", mark);
    if (index >= 0)
        line += xmlIntAttribute("index", index);
    // Each metric from the active layer when it has its own value, else the default.
    line += xmlNumberAttribute("advanceWidth", advanceWidth()) + xmlNumberAttribute("advanceHeight", advanceHeight())
            + xmlNumberAttribute("vsb", vsb());
    writeXmlLine(out, line + ">");
    for (const std::int32_t value : unicodes)
        writeXmlLine(out, "<unicode" + xmlTextAttribute("hex", glyphXmlUnicodeHex(value)) + " />");
    for (const Component &component : components)
        component.writeXml(out);
    writeStringDict("tags", out, tags);
    writeBoolDict("flags", out, flags);
    writeXmlLine(out, "</glyph>");
}

} // namespace bm
