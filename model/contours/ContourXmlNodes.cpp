#include "model/contours/ContourXmlNodes.h"

#include "model/contours/ContourFormLimits.h"
#include "model/contours/ContourTextNumber.h"
#include "model/contours/NodeTypes.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <QPointF>

#include <cmath>
#include <string>

namespace contourxmlnodes {

struct FlagAttribute {
    const char *name;
    int bit;
};

// In the order written; "radius" goes after the first three.
constexpr FlagAttribute kFlagAttributes[] = {
    {"smooth", NodeKind::Smooth},          {"hobby", NodeKind::Hobby},
    {"g2", NodeKind::G2},                  {"interp_x", NodeKind::InterpolatedX},
    {"interp_y", NodeKind::InterpolatedY},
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

void appendFlags(XmlTextNode &element, XmlTextWriter &writer, int first, int end, int state)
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

int readState(const bm::XmlElement &element)
{
    const std::string *type = element.attribute("type");
    int state = NodeType::On;
    if (type && *type == "off")
        state = NodeType::Off;
    else if (type && *type == "curve")
        state = NodeType::Curve;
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
    node.x = sum.x();
    node.y = sum.y();
    node.state = static_cast<quint16>(readState(element));
    if (element.attribute("radius")) {
        node.radius = attributeNumber(element, "radius");
        node.state |= NodeKind::SmartAngle;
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
        appendDelta(*element, writer, "x", node.x, x);
        appendDelta(*element, writer, "y", node.y, y);
        readBack = QPointF(x, y);
        const int type = node.state & NodeType::AnyNodeMask;
        if (type == NodeType::Off || type == NodeType::Curve)
            writer.addAttribute(element, QStringLiteral("type"), type == NodeType::Off ? QStringLiteral("off") : QStringLiteral("curve"));
        appendFlags(*element, writer, 0, kFlagsBeforeRadius, node.state);
        if ((node.state & NodeKind::SmartAngle) && node.radius != 0)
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
        if (static_cast<int>(read.size()) >= kMaxContourNodes) {
            error = QStringLiteral("Contour at line %1 holds more than %2 nodes").arg(contourElement.line).arg(kMaxContourNodes);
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
