#include "brelmark/formats/glyphs/XmlPlistReader.h"

#include "brelmark/formats/glyphs/PlistChars.h"
#include "brelmark/text/NumberText.h"
#include "brelmark/text/Strings.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace glyphsapp {

bool XmlPlistReader::read(PlistVariant &root)
{
    Tag tag;
    if (!skipMarkup() || !readTag(tag))
        return false;
    if (tag.name == "plist") {
        if (tag.empty)
            return fail("empty <plist>");
        Tag inner;
        if (!skipMarkup() || !readTag(inner) || !readValue(inner, 1, root) || !expectEndTag("plist"))
            return false;
    } else if (!readValue(tag, 1, root)) {
        return false;
    }
    if (!skipMarkup())
        return false;
    return atEnd() || fail("text after the root element");
}

bool XmlPlistReader::fail(const std::string &message)
{
    if (error_.empty())
        error_ = message + " at line " + std::to_string(lineAt(pos_));
    return false;
}

bool XmlPlistReader::skipPast(std::string_view terminator)
{
    const std::size_t found = text_.find(terminator, pos_);
    if (found == std::string_view::npos) {
        pos_ = text_.size();
        return fail("unexpected end of the document");
    }
    pos_ = found + terminator.size();
    return true;
}

// Blanks, processing instructions, comments and the document type between elements.
bool XmlPlistReader::skipMarkup()
{
    for (;;) {
        while (!atEnd() && bm::isBlank(text_[pos_]))
            ++pos_;
        if (startsWith("<?")) {
            if (!skipPast("?>"))
                return false;
        } else if (startsWith("<!--")) {
            if (!skipPast("-->"))
                return false;
        } else if (startsWith("<!DOCTYPE")) {
            if (!skipDoctype())
                return false;
        } else {
            return true;
        }
    }
}

// The document type may hold an internal subset in brackets, with ">" inside it.
bool XmlPlistReader::skipDoctype()
{
    int brackets = 0;
    for (; !atEnd(); ++pos_) {
        const char c = text_[pos_];
        if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (c == '>' && brackets <= 0) {
            ++pos_;
            return true;
        }
    }
    return fail("unexpected end of the document");
}

bool XmlPlistReader::readTag(Tag &tag)
{
    if (atEnd())
        return fail("unexpected end of the document");
    if (text_[pos_] != '<')
        return fail("expected an element");
    ++pos_;
    tag = Tag();
    if (!atEnd() && text_[pos_] == '/') {
        tag.closing = true;
        ++pos_;
    }
    while (!atEnd() && !bm::isBlank(text_[pos_]) && text_[pos_] != '>' && text_[pos_] != '/')
        tag.name += text_[pos_++];
    if (tag.name.empty())
        return fail("element without a name");
    char quote = 0;
    for (; !atEnd(); ++pos_) {
        const char c = text_[pos_];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            tag.empty = text_[pos_ - 1] == '/';
            ++pos_;
            return true;
        }
    }
    return fail("unexpected end of the document");
}

bool XmlPlistReader::expectEndTag(const std::string &name)
{
    Tag tag;
    if (!skipMarkup() || !readTag(tag))
        return false;
    if (!tag.closing || tag.name != name)
        return fail("expected </" + name + ">");
    return true;
}

bool XmlPlistReader::readText(const std::string &elementName, std::string &out)
{
    out.clear();
    while (!atEnd()) {
        const char c = text_[pos_];
        if (c == '&') {
            if (!readEntity(out))
                return false;
        } else if (c != '<') {
            out += c;
            ++pos_;
        } else if (startsWith("<![CDATA[")) {
            const std::size_t start = pos_ + 9;
            if (!skipPast("]]>"))
                return false;
            out.append(text_.substr(start, pos_ - 3 - start));
        } else if (startsWith("<!--")) {
            if (!skipPast("-->"))
                return false;
        } else if (startsWith("</")) {
            return expectEndTag(elementName);
        } else {
            return fail("unexpected element inside <" + elementName + ">");
        }
    }
    return fail("unexpected end of the document");
}

bool XmlPlistReader::readEntity(std::string &out)
{
    const std::size_t semicolon = text_.find(';', pos_);
    if (semicolon == std::string_view::npos || semicolon - pos_ > 12)
        return fail("unterminated character reference");
    const std::string_view name = text_.substr(pos_ + 1, semicolon - pos_ - 1);
    static const std::pair<std::string_view, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    const auto known = std::find_if(std::begin(named), std::end(named),
                                    [name](const auto &entry) { return entry.first == name; });
    if (known != std::end(named)) {
        out += known->second;
    } else if (name.size() > 1 && name[0] == '#') {
        bool ok = false;
        const std::int32_t code = name[1] == 'x' ? bm::parseHexInteger(name.substr(2), &ok)
                                                 : bm::parseInteger(name.substr(1), &ok);
        if (!ok || code <= 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return fail("bad character reference");
        appendUtf8(out, static_cast<std::uint32_t>(code));
    } else {
        return fail("unknown entity &" + std::string(name) + ";");
    }
    pos_ = semicolon + 1;
    return true;
}

bool XmlPlistReader::readValue(const Tag &tag, int depth, PlistVariant &out)
{
    if (tag.closing)
        return fail("unexpected </" + tag.name + ">");
    if (depth > kMaxPlistDepth)
        return fail("property list nested too deeply");
    if (tag.name == "dict")
        return readDict(tag, depth, out);
    if (tag.name == "array")
        return readArray(tag, depth, out);
    return readScalar(tag, out);
}

bool XmlPlistReader::readDict(const Tag &tag, int depth, PlistVariant &out)
{
    out.kind = PlistVariant::Kind::Map;
    if (tag.empty)
        return true;
    for (;;) {
        Tag keyTag;
        if (!skipMarkup() || !readTag(keyTag))
            return false;
        if (keyTag.closing)
            return keyTag.name == "dict" || fail("expected </dict>");
        if (keyTag.name != "key")
            return fail("expected <key> in <dict>");
        std::string key;
        if (!keyTag.empty && !readText("key", key))
            return false;
        Tag valueTag;
        if (!skipMarkup() || !readTag(valueTag))
            return false;
        PlistVariant value;
        if (!readValue(valueTag, depth + 1, value))
            return false;
        out.map[key] = std::move(value);
    }
}

bool XmlPlistReader::readArray(const Tag &tag, int depth, PlistVariant &out)
{
    out.kind = PlistVariant::Kind::List;
    if (tag.empty)
        return true;
    for (;;) {
        Tag elementTag;
        if (!skipMarkup() || !readTag(elementTag))
            return false;
        if (elementTag.closing)
            return elementTag.name == "array" || fail("expected </array>");
        out.list.emplace_back();
        if (!readValue(elementTag, depth + 1, out.list.back()))
            return false;
    }
}

bool XmlPlistReader::readScalar(const Tag &tag, PlistVariant &out)
{
    out.kind = PlistVariant::Kind::Text;
    if (tag.name == "true" || tag.name == "false") {
        out.text = tag.name == "true" ? "1" : "0";
        return tag.empty || expectEndTag(tag.name);
    }
    if (tag.name != "string" && tag.name != "integer" && tag.name != "real" && tag.name != "date" &&
        tag.name != "data")
        return fail("unknown element <" + tag.name + ">");
    if (tag.empty)
        return true;
    if (!readText(tag.name, out.text))
        return false;
    if (tag.name == "data")
        out.text = bm::removeBlanks(out.text);
    else if (tag.name != "string")
        out.text = bm::trim(out.text);
    return true;
}

int XmlPlistReader::lineAt(std::size_t pos) const
{
    const std::size_t end = std::min(pos, text_.size());
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

} // namespace glyphsapp
