#include "model/contours/ContourXmlNodes.h"

#include "model/contours/ContourFormLimits.h"
#include "model/contours/ContourTextNumber.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <cmath>
#include <string>

namespace contourxmlnodes {

constexpr quint16 kXmlTypeMask = 0x0007;
constexpr quint16 kXmlOff = 0x0002;
constexpr quint16 kXmlCurve = 0x0004;
constexpr quint16 kXmlSmartAngle = 0x4000;

struct FlagAttribute {
    const char *name;
    quint16 bit;
};

// In the order written; "radius" goes after the first three.
constexpr FlagAttribute kFlagAttributes[] = {
    {"smooth", 0x0008}, {"hobby", 0x2000}, {"g2", 0x1000}, {"interp_x", 0x0100}, {"interp_y", 0x0200},
};
constexpr int kFlagsBeforeRadius = 3;
constexpr int kFlagCount = 5;

// Writes the difference from what the reader has so far and follows the reader's sum.
void appendDelta(XmlTextNode &element, XmlTextWriter &writer, const char *name, double target, double &readBack)
{
    const QString text = formatTextNumber(target - readBack);
    double delta = 0;
    if (!parseTextNumber(text, delta) || delta == 0)
        return;
    writer.addAttribute(&element, QLatin1String(name), text);
    readBack += delta;
}

void appendFlags(XmlTextNode &element, XmlTextWriter &writer, int first, int end, quint16 state)
{
    for (int i = first; i < end; ++i) {
        if (state & kFlagAttributes[i].bit)
            writer.addAttribute(&element, QLatin1String(kFlagAttributes[i].name), QStringLiteral("true"));
    }
}

double attributeNumber(const bm::XmlElement &element, const char *name)
{
    const std::string *text = element.attribute(name);
    double value = 0;
    if (!text || !parseTextNumber(QString::fromStdString(*text), value))
        return 0;
    return value;
}

quint16 readState(const bm::XmlElement &element)
{
    const std::string *type = element.attribute("type");
    quint16 state = 1;
    if (type && *type == "off")
        state = kXmlOff;
    else if (type && *type == "curve")
        state = kXmlCurve;
    for (const FlagAttribute &flag : kFlagAttributes) {
        if (element.attribute(flag.name))
            state |= flag.bit;
    }
    return state;
}

bool readNode(const bm::XmlElement &element, QPointF &sum, ContourNodeRecord &node, QString &error)
{
    sum += QPointF(attributeNumber(element, "x"), attributeNumber(element, "y"));
    if (std::fabs(sum.x()) > kMaxFormCoordinate || std::fabs(sum.y()) > kMaxFormCoordinate) {
        error = QStringLiteral("Contour node at line %1 lies out of range").arg(element.line);
        return false;
    }
    node.position = sum;
    node.state = readState(element);
    if (element.attribute("radius")) {
        node.radius = attributeNumber(element, "radius");
        node.hasRadius = true;
        node.state |= kXmlSmartAngle;
    }
    if (const std::string *name = element.attribute("name"))
        node.name = QString::fromStdString(*name);
    return true;
}

} // namespace contourxmlnodes

void appendNodeElementsXml(const std::vector<ContourNodeRecord> &nodes, XmlTextNode &contourElement,
                           XmlTextWriter &writer)
{
    using namespace contourxmlnodes;
    QPointF readBack(0, 0);
    for (const ContourNodeRecord &node : nodes) {
        XmlTextNode *element = writer.createElement(QStringLiteral("node"));
        double x = readBack.x();
        double y = readBack.y();
        appendDelta(*element, writer, "x", node.position.x(), x);
        appendDelta(*element, writer, "y", node.position.y(), y);
        readBack = QPointF(x, y);
        const quint16 type = node.state & kXmlTypeMask;
        if (type == kXmlOff || type == kXmlCurve)
            writer.addAttribute(element, QStringLiteral("type"), type == kXmlOff ? QStringLiteral("off") : QStringLiteral("curve"));
        appendFlags(*element, writer, 0, kFlagsBeforeRadius, node.state);
        if ((node.state & kXmlSmartAngle) && node.hasRadius && node.radius != 0)
            writer.addAttribute(element, QStringLiteral("radius"), formatTextNumber(node.radius));
        appendFlags(*element, writer, kFlagsBeforeRadius, kFlagCount, node.state);
        if (!node.name.isEmpty())
            writer.addAttribute(element, QStringLiteral("name"), node.name);
        writer.appendChild(&contourElement, element);
    }
}

bool readNodeElementsXml(const bm::XmlElement &contourElement, std::vector<ContourNodeRecord> &nodes,
                         QString &error)
{
    QPointF sum(0, 0);
    std::vector<ContourNodeRecord> read;
    for (const bm::XmlElement &child : contourElement.children) {
        if (child.name != "node")
            continue;
        if (static_cast<int>(read.size()) >= kMaxFormContourNodes) {
            error = QStringLiteral("Contour at line %1 holds more than %2 nodes").arg(contourElement.line).arg(kMaxFormContourNodes);
            return false;
        }
        ContourNodeRecord node;
        if (!contourxmlnodes::readNode(child, sum, node, error))
            return false;
        read.push_back(node);
    }
    nodes = std::move(read);
    return true;
}
