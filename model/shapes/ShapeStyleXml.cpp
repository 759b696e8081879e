#include "model/shapes/ShapeImpl.h"

#include "model/elements/ElementNumbers.h"
#include "model/elements/TransformXml.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <QColor>

#include <array>

namespace shape_style_xml {

// #rrggbb for an opaque colour, #aarrggbb otherwise.
QString colorText(const QColor &color)
{
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

bool isOpaqueBlack(const QColor &color)
{
    return color == QColor(Qt::black);
}

template <class Value> struct NamedValue {
    Value value;
    const char *text;
};

const std::array<NamedValue<Qt::PenStyle>, 6> penStyles{{{Qt::NoPen, "none"},
                                                         {Qt::SolidLine, "solid"},
                                                         {Qt::DashLine, "dash"},
                                                         {Qt::DotLine, "dot"},
                                                         {Qt::DashDotLine, "dashdot"},
                                                         {Qt::DashDotDotLine, "dashdotdot"}}};
const std::array<NamedValue<Qt::PenJoinStyle>, 4> penJoins{
    {{Qt::MiterJoin, "miter"}, {Qt::BevelJoin, "bevel"}, {Qt::RoundJoin, "round"}, {Qt::SvgMiterJoin, "svgmiter"}}};
const std::array<NamedValue<Qt::PenCapStyle>, 3> penCaps{
    {{Qt::FlatCap, "flat"}, {Qt::SquareCap, "square"}, {Qt::RoundCap, "round"}}};

template <class Value, std::size_t N>
QString nameOf(const std::array<NamedValue<Value>, N> &table, Value value)
{
    for (const auto &entry : table)
        if (entry.value == value)
            return QString::fromLatin1(entry.text);
    return QString();
}

// False for a missing attribute or an unknown name.
template <class Value, std::size_t N>
bool valueOf(const std::array<NamedValue<Value>, N> &table, const std::string *text, Value &out)
{
    if (!text)
        return false;
    for (const auto &entry : table)
        if (*text == entry.text) {
            out = entry.value;
            return true;
        }
    return false;
}

QString attributeText(const bm::XmlElement &element, const char *name, const char *fallback)
{
    const std::string *value = element.attribute(name);
    return QString::fromStdString(value ? *value : std::string(fallback));
}

void writePen(XmlTextWriter &writer, XmlTextNode &element, const QPen &pen)
{
    if (pen.style() != Qt::NoPen)
        writer.addAttribute(&element, QStringLiteral("pen_style"), nameOf(penStyles, pen.style()));
    if (pen.widthF() != 1.0)
        writer.addAttribute(&element, QStringLiteral("pen_width"), twoDecimalNumberText(pen.widthF()));
    if (pen.joinStyle() != Qt::MiterJoin)
        writer.addAttribute(&element, QStringLiteral("pen_join"), nameOf(penJoins, pen.joinStyle()));
    if (pen.capStyle() != Qt::FlatCap)
        writer.addAttribute(&element, QStringLiteral("pen_cap"), nameOf(penCaps, pen.capStyle()));
}

void readPen(const bm::XmlElement &element, QPen &pen)
{
    Qt::PenStyle style;
    if (valueOf(penStyles, element.attribute("pen_style"), style))
        pen.setStyle(style);
    Qt::PenJoinStyle join;
    if (valueOf(penJoins, element.attribute("pen_join"), join))
        pen.setJoinStyle(join);
    Qt::PenCapStyle cap;
    if (valueOf(penCaps, element.attribute("pen_cap"), cap))
        pen.setCapStyle(cap);
    if (const std::string *width = element.attribute("pen_width"))
        pen.setWidthF(QString::fromStdString(*width).toDouble());
}

const bm::XmlElement *childNamed(const bm::XmlElement &element, const char *name)
{
    for (const bm::XmlElement &child : element.children)
        if (child.name == name)
            return &child;
    return nullptr;
}

} // namespace shape_style_xml

// Opacity is written whenever it is not 1 and colours whenever they are not opaque
// black, transparent ones included, so that every style reads back as written.
void ShapeImpl::writeStyleXml(XmlTextWriter &writer, XmlTextNode &element) const
{
    using namespace shape_style_xml;
    if (opacity != 1.0)
        writer.addAttribute(&element, QStringLiteral("opacity"), twoDecimalNumberText(opacity));
    if (!isOpaqueBlack(pen.color()))
        writer.addAttribute(&element, QStringLiteral("pen_color"), colorText(pen.color()));
    if (!isOpaqueBlack(brush.color()))
        writer.addAttribute(&element, QStringLiteral("brush_color"), colorText(brush.color()));
    writePen(writer, element, pen);
    if (active)
        writer.addAttribute(&element, QStringLiteral("active"), QStringLiteral("true"));
    const QTransform transform = matrix();
    if (transform.type() == QTransform::TxNone)
        return;
    XmlTextNode *tx = writer.createElement(QStringLiteral("tx"));
    writeTransformXml(*tx, writer, transform);
    writer.appendChild(&element, tx);
}

void ShapeImpl::readStyleXml(const bm::XmlElement &element)
{
    using namespace shape_style_xml;
    opacity = attributeText(element, "opacity", "1").toFloat();
    pen.setColor(QColor(attributeText(element, "pen_color", "#000000")));
    brush.setColor(QColor(attributeText(element, "brush_color", "#000000")));
    readPen(element, pen);
    if (const std::string *value = element.attribute("active"))
        active = *value == "true";
    QTransform transform;
    readTransformXml(transform, childNamed(element, "tx"));
    setMatrix(transform);
}
