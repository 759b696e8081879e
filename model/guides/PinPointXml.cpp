// The pin's attributes in the element its holder writes: name, style, position, the
// cloud and anchor flags, the appearance code and the two expression texts.
#include "model/guides/PinPoint.h"

#include "model/elements/ElementNumbers.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/text/NumberText.h"
#include "brelmark/xml/XmlTree.h"

namespace pinxml_detail {

QString textOf(const bm::XmlElement &element, const char *name)
{
    const std::string *value = element.attribute(name);
    return value ? QString::fromStdString(*value) : QString();
}

int integerOf(const bm::XmlElement &element, const char *name, int absent)
{
    const std::string *value = element.attribute(name);
    if (!value)
        return absent;
    bool ok = false;
    const int number = bm::parseInteger(*value, &ok);
    return ok ? number : 0;
}

double realOf(const bm::XmlElement &element, const char *name)
{
    const std::string *value = element.attribute(name);
    return value ? parseNumberText(*value) : 0.0;
}

void addNonZero(XmlTextWriter &writer, XmlTextNode &element, const QString &name, double value)
{
    if (value != 0)
        writer.addAttribute(&element, name, twoDecimalNumberText(value));
}

void addText(XmlTextWriter &writer, XmlTextNode &element, const QString &name, const QString &text)
{
    if (!text.isEmpty())
        writer.addAttribute(&element, name, text);
}

} // namespace pinxml_detail

void PinPointImpl::writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &) const
{
    const QString yes = QStringLiteral("true");
    pinxml_detail::addText(writer, element, QStringLiteral("name"), name());
    writer.addAttributeInt(&element, QStringLiteral("style"), style);
    pinxml_detail::addNonZero(writer, element, QStringLiteral("x"), position.x());
    pinxml_detail::addNonZero(writer, element, QStringLiteral("y"), position.y());
    if (cloud)
        writer.addAttribute(&element, QStringLiteral("cloud"), yes);
    if (anchor)
        writer.addAttribute(&element, QStringLiteral("anchor"), yes);
    if (appearance != 0)
        writer.addAttributeInt(&element, QStringLiteral("appearance"), appearance);
    pinxml_detail::addText(writer, element, QStringLiteral("exprX"), expressionXText());
    pinxml_detail::addText(writer, element, QStringLiteral("exprY"), expressionYText());
}

bool PinPointImpl::readXml(const bm::XmlElement &element, ObjectIOContext &)
{
    setName(pinxml_detail::textOf(element, "name"));
    style = pinxml_detail::integerOf(element, "style", FreePosition);
    position = QPointF(pinxml_detail::realOf(element, "x"), pinxml_detail::realOf(element, "y"));
    cloud = element.attribute("cloud") != nullptr;
    anchor = element.attribute("anchor") != nullptr;
    appearance = pinxml_detail::integerOf(element, "appearance", 0);
    expressionX = mvExpression();
    expressionY = mvExpression();
    applyReadExpressions(pinxml_detail::textOf(element, "exprX"), pinxml_detail::textOf(element, "exprY"));
    return true;
}
