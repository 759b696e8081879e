#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace svg {

// One element of an XML document: its name as written (prefix included), its attributes
// in document order with their values decoded, and its child elements. Text is dropped.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    // The value of the attribute of that name, or null.
    const std::string *attribute(const std::string &attributeName) const;
    // The name without a namespace prefix.
    std::string localName() const;
};

// Untrusted documents stay small in memory: nesting and element count are capped.
constexpr std::size_t kMaxXmlDepth = 64;
constexpr std::size_t kMaxXmlElements = 200000;

// The element tree of a document. Document type declarations are skipped unread, so no
// entity is ever defined; only the five predefined entities and character references are
// decoded, any other reference stays as written. False for malformed markup or a document
// past the caps.
bool readXmlTree(const std::string &text, XmlElement &root);

} // namespace svg
