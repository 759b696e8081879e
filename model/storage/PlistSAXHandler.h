#pragma once

#include <QHash>
#include <QString>

#include <string>

namespace bm {
struct XmlElement;
}

// Reads the flat key and value pairs of a property list: the keys of the top dict with their
// string and integer values as text. Values of other kinds are not recorded, an array keeps
// its last string, and the end of a nested dict stops recording for the rest of the outer
// one. The document goes through the element-tree reader (no DTD, no entities, capped depth)
// and is then walked as start, text and end events.
class PlistSAXHandler {
public:
    // Both start from an empty table; false when the document cannot be read, with a warning
    // logged and the values gathered before the error kept.
    bool parseFile(const QString &path);
    bool parseText(const QString &text);

    const QHash<QString, QString> &values() const { return values_; }
    // Why the last parse failed; empty after a success.
    const QString &errorString() const { return error_; }

private:
    void reset();
    bool parseBytes(const std::string &bytes);
    bool fail(const QString &message, int line);
    void walk(const bm::XmlElement &element);
    void startElement(const std::string &name);
    void endElement(const std::string &name);
    void characters(const std::string &text);

    QHash<QString, QString> values_;
    bool inDict_ = false;
    bool inKey_ = false;
    bool inValue_ = false;
    QString currentKey_;
    QString error_;
};
