#include "brelmark/debug/XmlDumpText.h"
#include "brelmark/font/Style.h"
#include "brelmark/font/StyleMetrics.h"
#include "brelmark/font/StyleNames.h"

#include <ostream>

namespace bm {

std::ostream &Style::writeXml(std::ostream &out) const
{
    std::string line = "<style";
    if (!name.empty())
        line += xmlTextAttribute("name", name);
    writeXmlLine(out, line + ">");
    names.writeXml(out);
    metrics.writeXml(out);
    writeIntDict("values", out, values);
    writeXmlLine(out, "</style>");
    return out;
}

void StyleNames::writeXml(std::ostream &out) const
{
    const std::pair<const char *, const std::string *> fields[] = {
        {"tfn", &tfn}, {"tsn", &tsn},       {"sgn", &sgn},       {"sln", &sln},
        {"ffn", &ffn}, {"psn", &psn},       {"msn", &msn},       {"mrn", &mrn},
        {"slope", &slope}, {"weight", &weight}, {"width", &width}, {"other", &other},
    };
    std::string line = "<names";
    for (const auto &[attribute, value] : fields)
        if (!value->empty())
            line += xmlTextAttribute(attribute, *value);
    writeXmlLine(out, line + ">");
    writeStringDict("dict", out, dict);
    writeXmlLine(out, "</names>");
}

void Metrics::writeXml(std::ostream &out) const
{
    Metrics defaults;
    defaults.setDefaults(upm);
    const std::pair<const char *, double Metrics::*> fields[] = {
        {"ascender", &Metrics::ascender},
        {"descender", &Metrics::descender},
        {"lineGap", &Metrics::lineGap},
        {"safeTop", &Metrics::safeTop},
        {"safeBottom", &Metrics::safeBottom},
        {"capsHeight", &Metrics::capsHeight},
        {"xHeight", &Metrics::xHeight},
        {"width", &Metrics::width},
        {"weight", &Metrics::weight},
        {"italicAngle", &Metrics::italicAngle},
        {"caretOffset", &Metrics::caretOffset},
        {"underlinePosition", &Metrics::underlinePosition},
        {"underlineThickness", &Metrics::underlineThickness},
        {"measurementLine", &Metrics::measurementLine},
        {"curveTension", &Metrics::curveTension},
    };
    std::string line = "<metrics" + xmlNumberAttribute("upm", upm);
    for (const auto &[attribute, member] : fields)
        if (this->*member != defaults.*member)
            line += xmlNumberAttribute(attribute, this->*member);
    writeXmlLine(out, line + ">");
    if (!matrix.standard())
        matrix.writeXml(out);
    writeRealDict("dict", out, dict);
    writeXmlLine(out, "</metrics>");
}

} // namespace bm
