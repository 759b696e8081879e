#include "brelmark/debug/XmlDumpText.h"

#include "brelmark/text/NumberText.h"

#include <locale>
#include <ostream>
#include <sstream>

namespace bm {

namespace {

template <typename Map, typename WriteValue>
void writeXmlDictSection(const char *section, std::ostream &out, const Map &dict, WriteValue writeValue)
{
    if (dict.empty())
        return;
    writeXmlLine(out, std::string("<") + section + ">");
    for (const auto &[key, value] : dict) {
        writeXmlLine(out, "  <key>" + key + "</key>");
        writeXmlLine(out, writeValue(value));
    }
    writeXmlLine(out, std::string("</") + section + ">");
}

// The "%g" form, whatever locale the process or the target stream has.
std::string xmlDictRealText(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

} // namespace

std::string xmlText(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\'': out += "&apos;"; break;
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\n': out += "&#xA;"; break;
        case '\r': out += "&#xD;"; break;
        case '\t': out += "&#x9;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
        }
    }
    return out;
}

std::string xmlTextAttribute(const char *name, const std::string &value)
{
    return std::string(" ") + name + "=\"" + xmlText(value) + "\"";
}

std::string xmlNumberAttribute(const char *name, double value, const char *suffix)
{
    return std::string(" ") + name + "=\"" + formatNumber(value, 0) + (suffix ? suffix : "") + "\"";
}

std::string xmlIntAttribute(const char *name, std::int32_t value)
{
    return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

std::string xmlBoolAttribute(const char *name, bool value)
{
    return std::string(" ") + name + (value ? "=\"true\"" : "=\"false\"");
}

void writeXmlLine(std::ostream &out, const std::string &line) { out << line << std::endl; }

void writeStringDict(const char *section, std::ostream &out, const std::map<std::string, std::string> &dict)
{
    writeXmlDictSection(section, out, dict,
                        [](const std::string &value) { return "  <string>" + xmlText(value) + "</string>"; });
}

void writeBoolDict(const char *section, std::ostream &out, const std::map<std::string, bool> &dict)
{
    writeXmlDictSection(section, out, dict, [](bool value) {
        return std::string("  <boolean>") + (value ? "true" : "false") + "</boolean>";
    });
}

void writeIntDict(const char *section, std::ostream &out, const std::map<std::string, std::int32_t> &dict)
{
    writeXmlDictSection(section, out, dict,
                        [](std::int32_t value) { return "  <integer>" + std::to_string(value) + "</integer>"; });
}

void writeRealDict(const char *section, std::ostream &out, const std::map<std::string, double> &dict)
{
    writeXmlDictSection(section, out, dict,
                        [](double value) { return "  <real>" + xmlDictRealText(value) + "</real>"; });
}

} // namespace bm
