#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QTextStream;

// One node of an XML document being written.
struct XmlTextNode {
    enum Kind : int { elementNode = 0, textNode = 1, dataNode = 2 };

    int kind = elementNode;
    // The tag name; data nodes keep one too, but it is not written.
    QString name;
    // The attributes already formatted, each as ` name="value"`, in the order added.
    QString attributeText;
    QString text;
    // Written as hexadecimal digits inside a CDATA section.
    QByteArray data;
    QList<XmlTextNode *> children;
};

// An XML document built in memory as a tree of node records and turned into indented
// text: objects fill their elements with attributes and children, the folder package
// writer writes every file with it. A plain text builder without parsing. The document
// owns its nodes; it belongs to one thread.
class XmlTextWriter {
public:
    explicit XmlTextWriter(const QString &title = QString());
    virtual ~XmlTextWriter();
    XmlTextWriter(const XmlTextWriter &) = delete;
    XmlTextWriter &operator=(const XmlTextWriter &) = delete;

    XmlTextNode *createElement(const QString &name);
    XmlTextNode *createTextNode(const QString &text);
    XmlTextNode *createDataNode(const QString &name);
    void setData(XmlTextNode *node, const QByteArray &bytes);

    void appendRoot(XmlTextNode *element);
    void appendChild(XmlTextNode *parent, XmlTextNode *node);

    // Values are escaped; numbers are written without the locale's help.
    void addAttribute(XmlTextNode *element, const QString &name, const QString &value);
    void addAttributeInt(XmlTextNode *element, const QString &name, int value);
    void addAttributeInt64(XmlTextNode *element, const QString &name, quint64 value);
    void addAttributeUInt(XmlTextNode *element, const QString &name, uint value);
    // Fixed notation with at most six decimals, trimmed; never an exponent.
    void addAttributeReal(XmlTextNode *element, const QString &name, double value);

    // The header and every root element, children indented by indentWidth blanks per level.
    QString documentText(int indentWidth = 2) const;
    void writeDocument(QTextStream &stream, int indentWidth = 2) const;
    QString nodeText(const XmlTextNode *node, const QString &indent) const;
    QString elementText(const XmlTextNode *element, const QString &indent) const;

    const QString &title() const { return title_; }
    const QList<XmlTextNode *> &roots() const { return roots_; }

private:
    XmlTextNode *adopt(std::unique_ptr<XmlTextNode> node);

    QString title_;
    // Set by documentText; one per document, so threads share nothing.
    mutable QString indentUnit_ = QStringLiteral("  ");
    QList<XmlTextNode *> roots_;
    std::vector<std::unique_ptr<XmlTextNode>> nodes_;
};

using XMLWriterHelper = XmlTextWriter;
