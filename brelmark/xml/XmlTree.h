#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bm {

// One element of an XML document: its name as written (prefix included), its attributes
// in document order with their values decoded, its child elements and its own character
// data (text and CDATA sections, references decoded, the pieces between children joined).
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;
    int line = 0; // of the start tag, from 1

    // The value of the attribute of that name, or null.
    const std::string *attribute(const std::string &attributeName) const;
    // The name without a namespace prefix.
    std::string localName() const;
};

// Untrusted documents stay small in memory: nesting and element count are capped.
struct XmlReadOptions {
    std::size_t maxDepth = 64;
    std::size_t maxElements = 200000;
    // Unknown entities and malformed references are kept as written instead of failing.
    bool keepUnknownReferences = false;
};

// The element tree of a document. Document type declarations are skipped unread, so no
// entity is ever defined and nothing external is fetched; only the five predefined
// entities and character references are decoded. Comments and processing instructions
// are dropped. False for malformed markup or a document past the caps, with a message
// that names the line in error.
bool readXmlTree(std::string_view text, XmlElement &root, std::string &error,
                 const XmlReadOptions &options = XmlReadOptions());

} // namespace bm
