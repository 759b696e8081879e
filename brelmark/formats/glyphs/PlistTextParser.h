#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class PlistNode;

namespace glyphsapp {

// Reads a text property list ({ key = value; }, ( a, b ), quoted and bare strings, <hex data>)
// into nodes. Nesting is bounded; anything malformed fails with a message naming the line.
class PlistTextParser {
public:
    explicit PlistTextParser(std::string_view text) : text_(text) {}

    // The entries of the root dictionary become children of root.
    bool parseInto(PlistNode &root);
    const std::string &error() const { return error_; }

private:
    bool fail(const std::string &message, std::size_t at);
    bool fail(const std::string &message) { return fail(message, pos_); }
    bool atEnd() const { return pos_ >= text_.size(); }
    bool skipBlanks();
    bool parseValue(PlistNode &parent, const std::string &key, bool inArray, int depth);
    static std::int32_t scalarKind(const std::string &value);
    bool parseEntries(PlistNode &dictionary, int depth);
    bool parseElements(PlistNode &array, int depth);
    bool parseString(std::string &out);
    bool parseQuoted(std::string &out);
    void parseEscape(std::string &out, std::uint32_t &pendingHighSurrogate);
    bool parseData(std::string &out);
    int lineAt(std::size_t at) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace glyphsapp
