#include "brelmark/formats/glyphs/XmlPlistReader.h"

#include "brelmark/formats/glyphs/PlistChars.h"
#include "brelmark/text/Strings.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace glyphsapp {

namespace {

bool plistXmlIsBlankText(const std::string &text) { return std::all_of(text.begin(), text.end(), bm::isBlank); }

} // namespace

bool XmlPlistReader::read(PlistVariant &root)
{
    bm::XmlReadOptions options;
    options.maxDepth = kMaxPlistDepth + 1; // the plist element around the values
    options.maxElements = std::numeric_limits<std::size_t>::max(); // the text's length bounds them
    bm::XmlElement document;
    if (!bm::readXmlTree(text_, document, error_, options))
        return false;
    if (document.name != "plist")
        return readValue(document, 1, root);
    if (!plistXmlIsBlankText(document.text))
        return fail(document, "expected an element");
    if (document.children.empty())
        return fail(document, "empty <plist>");
    if (document.children.size() > 1)
        return fail(document.children[1], "expected </plist>");
    return readValue(document.children.front(), 1, root);
}

bool XmlPlistReader::fail(const bm::XmlElement &at, const std::string &message)
{
    error_ = message + " at line " + std::to_string(at.line);
    return false;
}

bool XmlPlistReader::readValue(bm::XmlElement &element, int depth, PlistVariant &out)
{
    if (depth > kMaxPlistDepth)
        return fail(element, "property list nested too deeply");
    if (element.name == "dict" || element.name == "array") {
        if (!plistXmlIsBlankText(element.text))
            return fail(element, "expected an element");
        return element.name == "dict" ? readDict(element, depth, out) : readArray(element, depth, out);
    }
    return readScalar(element, out);
}

bool XmlPlistReader::readDict(bm::XmlElement &element, int depth, PlistVariant &out)
{
    out.kind = PlistVariant::Kind::Map;
    auto &children = element.children;
    for (std::size_t i = 0; i < children.size(); i += 2) {
        if (children[i].name != "key")
            return fail(children[i], "expected <key> in <dict>");
        std::string key;
        if (!takeText(children[i], key))
            return false;
        if (i + 1 == children.size())
            return fail(children[i], "unexpected </dict>");
        PlistVariant value;
        if (!readValue(children[i + 1], depth + 1, value))
            return false;
        out.map[key] = std::move(value);
    }
    return true;
}

bool XmlPlistReader::readArray(bm::XmlElement &element, int depth, PlistVariant &out)
{
    out.kind = PlistVariant::Kind::List;
    out.list.resize(element.children.size());
    for (std::size_t i = 0; i < element.children.size(); ++i)
        if (!readValue(element.children[i], depth + 1, out.list[i]))
            return false;
    return true;
}

bool XmlPlistReader::readScalar(bm::XmlElement &element, PlistVariant &out)
{
    const std::string &name = element.name;
    out.kind = PlistVariant::Kind::Text;
    if (name == "true" || name == "false") {
        out.text = name == "true" ? "1" : "0";
        const bool bare = element.children.empty() && plistXmlIsBlankText(element.text);
        return bare || fail(element, "expected </" + name + ">");
    }
    if (name != "string" && name != "integer" && name != "real" && name != "date" && name != "data")
        return fail(element, "unknown element <" + name + ">");
    if (!takeText(element, out.text))
        return false;
    if (name == "data")
        out.text = bm::removeBlanks(out.text);
    else if (name != "string")
        out.text = bm::trim(out.text);
    return true;
}

// The element's character data, which is all it may hold.
bool XmlPlistReader::takeText(bm::XmlElement &element, std::string &out)
{
    if (!element.children.empty())
        return fail(element.children.front(), "unexpected element inside <" + element.name + ">");
    out = std::move(element.text);
    return true;
}

} // namespace glyphsapp
