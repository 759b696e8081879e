#pragma once

#include "brelmark/formats/glyphs/PlistVariant.h"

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
    struct Tag {
        std::string name;
        bool closing = false;
        bool empty = false; // <name/>
    };

    bool fail(const std::string &message);
    bool atEnd() const { return pos_ >= text_.size(); }
    bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    bool skipPast(std::string_view terminator);
    bool skipMarkup();
    bool skipDoctype();
    bool readTag(Tag &tag);
    bool expectEndTag(const std::string &name);
    bool readText(const std::string &elementName, std::string &out);
    bool readEntity(std::string &out);
    bool readValue(const Tag &tag, int depth, PlistVariant &out);
    bool readDict(const Tag &tag, int depth, PlistVariant &out);
    bool readArray(const Tag &tag, int depth, PlistVariant &out);
    bool readScalar(const Tag &tag, PlistVariant &out);
    int lineAt(std::size_t pos) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace glyphsapp
