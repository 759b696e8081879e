#include "model/storage/XmlTextWriter.h"

#include "brelmark/text/NumberText.h"
#include "brelmark/xml/XmlText.h"

#include <QTextStream>

namespace xmltextdetail {

QString escaped(const QString &text)
{
    return QString::fromStdString(bm::xmlEscape(text.toStdString()));
}

} // namespace xmltextdetail

XmlTextWriter::XmlTextWriter(const QString &title) : title_(title)
{
}

XmlTextWriter::~XmlTextWriter() = default;

XmlTextNode *XmlTextWriter::adopt(std::unique_ptr<XmlTextNode> node)
{
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

XmlTextNode *XmlTextWriter::createElement(const QString &name)
{
    auto node = std::make_unique<XmlTextNode>();
    node->name = name;
    return adopt(std::move(node));
}

XmlTextNode *XmlTextWriter::createTextNode(const QString &text)
{
    auto node = std::make_unique<XmlTextNode>();
    node->kind = XmlTextNode::textNode;
    node->text = text;
    return adopt(std::move(node));
}

XmlTextNode *XmlTextWriter::createDataNode(const QString &name)
{
    auto node = std::make_unique<XmlTextNode>();
    node->kind = XmlTextNode::dataNode;
    node->name = name;
    return adopt(std::move(node));
}

void XmlTextWriter::setData(XmlTextNode *node, const QByteArray &bytes)
{
    node->data = bytes;
}

void XmlTextWriter::appendRoot(XmlTextNode *element)
{
    roots_.append(element);
}

void XmlTextWriter::appendChild(XmlTextNode *parent, XmlTextNode *node)
{
    parent->children.append(node);
}

void XmlTextWriter::addAttribute(XmlTextNode *element, const QString &name, const QString &value)
{
    element->attributeText += QStringLiteral(" %1=\"%2\"").arg(name, xmltextdetail::escaped(value));
}

void XmlTextWriter::addAttributeInt(XmlTextNode *element, const QString &name, int value)
{
    addAttribute(element, name, QString::number(value));
}

void XmlTextWriter::addAttributeInt64(XmlTextNode *element, const QString &name, quint64 value)
{
    addAttribute(element, name, QString::number(value));
}

void XmlTextWriter::addAttributeUInt(XmlTextNode *element, const QString &name, uint value)
{
    addAttribute(element, name, QString::number(value));
}

void XmlTextWriter::addAttributeReal(XmlTextNode *element, const QString &name, double value)
{
    addAttribute(element, name, QString::fromStdString(bm::formatNumber(value, 6)));
}

QString XmlTextWriter::documentText(int indentWidth) const
{
    indentUnit_ = QString(indentWidth, QLatin1Char(' '));
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    for (const XmlTextNode *root : roots_)
        text += nodeText(root, QString());
    return text;
}

void XmlTextWriter::writeDocument(QTextStream &stream, int indentWidth) const
{
    stream << documentText(indentWidth);
}

QString XmlTextWriter::nodeText(const XmlTextNode *node, const QString &indent) const
{
    switch (node->kind) {
    case XmlTextNode::elementNode:
        return elementText(node, indent);
    case XmlTextNode::textNode:
        return indent + xmltextdetail::escaped(node->text);
    case XmlTextNode::dataNode:
        return indent + QStringLiteral("<![CDATA[") + QString::fromLatin1(node->data.toHex()) +
               QStringLiteral("]]>\n");
    default:
        return QString();
    }
}

QString XmlTextWriter::elementText(const XmlTextNode *element, const QString &indent) const
{
    QString text = indent + QLatin1Char('<') + element->name + element->attributeText;
    if (element->children.isEmpty())
        return text + QStringLiteral("/>\n");
    if (element->children.size() == 1 && element->children.first()->kind == XmlTextNode::textNode)
        return text + QLatin1Char('>') + xmltextdetail::escaped(element->children.first()->text) +
               QStringLiteral("</") + element->name + QStringLiteral(">\n");
    text += QStringLiteral(">\n");
    const QString inner = indent + indentUnit_;
    for (const XmlTextNode *child : element->children)
        text += nodeText(child, inner);
    return text + indent + QStringLiteral("</") + element->name + QStringLiteral(">\n");
}
