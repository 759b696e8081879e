#include "model/shapes/SvgViewBox.h"

#include <QList>

namespace svg_view_box {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The position after the first occurrence of the marker at or past from; -1 when none.
int skipPast(const QByteArray &text, int from, const char *marker)
{
    const int at = text.indexOf(marker, from);
    return at < 0 ? -1 : at + static_cast<int>(qstrlen(marker));
}

// A document type declaration, its internal subset included.
int skipDeclaration(const QByteArray &text, int from)
{
    int i = from;
    while (i >= 0 && i < text.size()) {
        if (text.at(i) == '[')
            i = skipPast(text, i, "]");
        else if (text.at(i) == '>')
            return i + 1;
        else
            ++i;
    }
    return -1;
}

// The position of the root element's name, or -1.
int rootElementName(const QByteArray &text)
{
    int i = 0;
    while (i >= 0 && i < text.size()) {
        if (text.at(i) != '<')
            ++i;
        else if (text.mid(i, 4) == "<!--")
            i = skipPast(text, i + 4, "-->");
        else if (text.mid(i, 2) == "<?")
            i = skipPast(text, i + 2, "?>");
        else if (text.mid(i, 2) == "<!")
            i = skipDeclaration(text, i + 2);
        else
            return i + 1;
    }
    return -1;
}

struct Attribute {
    int begin = -1; // the blank before the name
    int end = -1;   // after the closing quote
    QByteArray name;
    QByteArray value;
};

// The attribute starting at or after from within a start tag; false at the tag's end.
bool nextAttribute(const QByteArray &text, int from, Attribute &out)
{
    int i = from;
    out.begin = from;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    const int nameStart = i;
    while (i < text.size() && !isBlank(text.at(i)) && text.at(i) != '=' && text.at(i) != '>' && text.at(i) != '/')
        ++i;
    if (i == nameStart)
        return false;
    out.name = text.mid(nameStart, i - nameStart);
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    if (i >= text.size() || text.at(i) != '=')
        return false;
    ++i;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    if (i >= text.size() || (text.at(i) != '"' && text.at(i) != '\''))
        return false;
    const int close = text.indexOf(text.at(i), i + 1);
    if (close < 0)
        return false;
    out.value = text.mid(i + 1, close - i - 1);
    out.end = close + 1;
    return true;
}

QPointF parseOrigin(const QByteArray &value)
{
    QByteArray spaced = value;
    spaced.replace(',', ' ');
    const QList<QByteArray> parts = spaced.simplified().split(' ');
    if (parts.size() != 4)
        return QPointF();
    bool xOk = false;
    bool yOk = false;
    const double x = parts.at(0).toDouble(&xOk);
    const double y = parts.at(1).toDouble(&yOk);
    return xOk && yOk ? QPointF(x, y) : QPointF();
}

} // namespace

bool takeRootViewBox(QByteArray &document, QPointF &origin)
{
    origin = QPointF();
    int at = rootElementName(document);
    if (at < 0)
        return false;
    while (at < document.size() && !isBlank(document.at(at)) && document.at(at) != '>')
        ++at;
    Attribute attribute;
    while (nextAttribute(document, at, attribute)) {
        if (attribute.name == "viewBox") {
            origin = parseOrigin(attribute.value);
            document.remove(attribute.begin, attribute.end - attribute.begin);
            return true;
        }
        at = attribute.end;
    }
    return false;
}

} // namespace svg_view_box
