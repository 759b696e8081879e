#pragma once

#include "brelmark/formats/glyphs/PlistVariant.h"
#include "brelmark/xml/XmlTree.h"

#include <string>
#include <string_view>

namespace glyphsapp {

// Reads an XML property list (dict, array, key, string, integer, real, date, data, true,
// false) into variants. Booleans become "1" and "0", as text property lists write them.
// Nesting is bounded; anything malformed fails with a message naming the line.
class XmlPlistReader {
public:
    explicit XmlPlistReader(std::string_view text) : text_(text) {}

    // The value of the document's root element (inside an optional plist element).
    bool read(PlistVariant &root);
    const std::string &error() const { return error_; }

private:
    bool fail(const bm::XmlElement &at, const std::string &message);
    bool readValue(bm::XmlElement &element, int depth, PlistVariant &out);
    bool readDict(bm::XmlElement &element, int depth, PlistVariant &out);
    bool readArray(bm::XmlElement &element, int depth, PlistVariant &out);
    bool readScalar(bm::XmlElement &element, PlistVariant &out);
    bool takeText(bm::XmlElement &element, std::string &out);

    std::string_view text_;
    std::string error_;
};

} // namespace glyphsapp
