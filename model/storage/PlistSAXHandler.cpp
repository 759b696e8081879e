#include "model/storage/PlistSAXHandler.h"

#include "brelmark/xml/XmlTree.h"

#include <QDebug>
#include <QFile>

#include <cstdlib>
#include <string>

namespace plist_detail {

// Glyph contents of the largest fonts stay far below these; anything beyond is refused.
constexpr qint64 largestFile = 256LL * 1024 * 1024;
constexpr std::size_t deepestNesting = 64;

bool isValueElement(const std::string &name) { return name == "string" || name == "integer"; }

// The tree reader ends its messages with " at line N"; the line goes into the warning.
int splitLine(std::string &message)
{
    static const std::string marker = " at line ";
    const std::size_t at = message.rfind(marker);
    if (at == std::string::npos)
        return 0;
    const int line = std::atoi(message.c_str() + at + marker.size());
    message.erase(at);
    return line;
}

} // namespace plist_detail

bool PlistSAXHandler::parseFile(const QString &path)
{
    reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()), 0);
    if (file.size() > plist_detail::largestFile)
        return fail(QStringLiteral("%1 is too large for a property list").arg(path), 0);
    return parseBytes(file.readAll().toStdString());
}

bool PlistSAXHandler::parseText(const QString &text)
{
    reset();
    return parseBytes(text.toStdString());
}

void PlistSAXHandler::reset()
{
    values_.clear();
    inDict_ = false;
    inKey_ = false;
    inValue_ = false;
    currentKey_.clear();
    error_.clear();
}

bool PlistSAXHandler::parseBytes(const std::string &bytes)
{
    bm::XmlReadOptions options;
    options.maxDepth = plist_detail::deepestNesting;
    // The bytes read bound the element count.
    options.maxElements = bytes.size();
    bm::XmlElement root;
    std::string message;
    if (!bm::readXmlTree(bytes, root, message, options)) {
        const int line = plist_detail::splitLine(message);
        return fail(QString::fromStdString(message), line);
    }
    walk(root);
    return true;
}

bool PlistSAXHandler::fail(const QString &message, int line)
{
    error_ = message;
    // The tree reader reports lines only, so the column is given as 0.
    qWarning().noquote() << QStringLiteral("Parse error at line %1, column %2: %3").arg(line).arg(0).arg(message);
    return false;
}

// The element's own text comes right after its start, before its children: the flags that
// decide where text goes change only at elements that hold no children in a property list.
void PlistSAXHandler::walk(const bm::XmlElement &element)
{
    startElement(element.name);
    if (!element.text.empty())
        characters(element.text);
    for (const bm::XmlElement &child : element.children)
        walk(child);
    endElement(element.name);
}

void PlistSAXHandler::startElement(const std::string &name)
{
    if (name == "dict")
        inDict_ = true;
    else if (!inDict_)
        return;
    else if (name == "key")
        inKey_ = true;
    else if (plist_detail::isValueElement(name))
        inValue_ = true;
}

void PlistSAXHandler::endElement(const std::string &name)
{
    if (name == "dict")
        inDict_ = false;
    else if (!inDict_)
        return;
    else if (name == "key")
        inKey_ = false;
    else if (plist_detail::isValueElement(name))
        inValue_ = false;
}

void PlistSAXHandler::characters(const std::string &text)
{
    if (inValue_)
        values_.insert(currentKey_, QString::fromStdString(text));
    else if (inKey_)
        currentKey_ = QString::fromStdString(text);
}
