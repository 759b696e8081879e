#include "brelmark/formats/svg/SvgXml.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace svg {

namespace {

bool xmlIsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool xmlIsNameChar(char c)
{
    return !xmlIsBlank(c) && c != '=' && c != '>' && c != '/' && c != '<' && c != '"' && c != '\'';
}

void xmlAppendUtf8(std::string &out, std::uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The reference's text (between '&' and ';') decoded into out; false when unknown.
bool xmlDecodeReference(const std::string &name, std::string &out)
{
    static const std::pair<const char *, char> predefined[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto &entry : predefined)
        if (name == entry.first) {
            out += entry.second;
            return true;
        }
    if (name.size() < 2 || name[0] != '#')
        return false;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const char *first = name.data() + (hex ? 2 : 1);
    const char *last = name.data() + name.size();
    std::uint32_t code = 0;
    const std::from_chars_result r = std::from_chars(first, last, code, hex ? 16 : 10);
    if (r.ec != std::errc() || r.ptr != last || code == 0 || code > 0x10FFFF)
        return false;
    xmlAppendUtf8(out, code);
    return true;
}

std::string xmlDecodeText(const std::string &raw)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::size_t end = raw[i] == '&' ? raw.find(';', i) : std::string::npos;
        if (end != std::string::npos && end - i <= 10 && xmlDecodeReference(raw.substr(i + 1, end - i - 1), out))
            i = end;
        else
            out += raw[i];
    }
    return out;
}

class XmlTreeReader {
public:
    explicit XmlTreeReader(const std::string &text) : text_(text) {}

    bool read(XmlElement &root)
    {
        while (pos_ < text_.size()) {
            const std::size_t open = text_.find('<', pos_);
            if (open == std::string::npos)
                break;
            pos_ = open;
            if (!markup(root))
                return false;
        }
        return seenRoot_ && stack_.empty();
    }

private:
    const std::string &text_;
    std::size_t pos_ = 0;
    std::vector<XmlElement *> stack_;
    std::size_t elementCount_ = 0;
    bool seenRoot_ = false;

    bool startsWith(const char *prefix) const { return text_.compare(pos_, std::strlen(prefix), prefix) == 0; }

    bool skipPast(const char *terminator)
    {
        const std::size_t end = text_.find(terminator, pos_);
        if (end == std::string::npos)
            return false;
        pos_ = end + std::strlen(terminator);
        return true;
    }

    // A declaration such as DOCTYPE, with its internal subset skipped as a whole.
    bool skipDeclaration()
    {
        int brackets = 0;
        char quote = 0;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++pos_;
                return true;
            }
        }
        return false;
    }

    bool markup(XmlElement &root)
    {
        if (startsWith("<!--"))
            return skipPast("-->");
        if (startsWith("<![CDATA["))
            return skipPast("]]>");
        if (startsWith("<!"))
            return skipDeclaration();
        if (startsWith("<?"))
            return skipPast("?>");
        if (startsWith("</"))
            return endTag();
        return startTag(root);
    }

    std::string name()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && xmlIsNameChar(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && xmlIsBlank(text_[pos_]))
            ++pos_;
    }

    bool endTag()
    {
        pos_ += 2;
        const std::string closing = name();
        skipBlanks();
        if (stack_.empty() || closing != stack_.back()->name || pos_ >= text_.size() || text_[pos_] != '>')
            return false;
        ++pos_;
        stack_.pop_back();
        return true;
    }

    bool attribute(XmlElement &element)
    {
        std::string attributeName = name();
        skipBlanks();
        if (attributeName.empty() || pos_ >= text_.size() || text_[pos_] != '=')
            return false;
        ++pos_;
        skipBlanks();
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\''))
            return false;
        const std::size_t end = text_.find(text_[pos_], pos_ + 1);
        if (end == std::string::npos)
            return false;
        element.attributes.emplace_back(std::move(attributeName), xmlDecodeText(text_.substr(pos_ + 1, end - pos_ - 1)));
        pos_ = end + 1;
        return true;
    }

    XmlElement *newElement(XmlElement &root)
    {
        if (stack_.size() >= kMaxXmlDepth || ++elementCount_ > kMaxXmlElements)
            return nullptr;
        if (!stack_.empty())
            return &stack_.back()->children.emplace_back();
        if (seenRoot_)
            return nullptr; // a second document element
        seenRoot_ = true;
        root = XmlElement();
        return &root;
    }

    bool startTag(XmlElement &root)
    {
        ++pos_;
        XmlElement *element = newElement(root);
        if (!element)
            return false;
        element->name = name();
        if (element->name.empty())
            return false;
        while (true) {
            skipBlanks();
            if (pos_ >= text_.size())
                return false;
            if (text_[pos_] == '>') {
                ++pos_;
                stack_.push_back(element);
                return true;
            }
            if (startsWith("/>")) {
                pos_ += 2;
                return true;
            }
            if (!attribute(*element))
                return false;
        }
    }
};

} // namespace

const std::string *XmlElement::attribute(const std::string &attributeName) const
{
    for (const auto &entry : attributes)
        if (entry.first == attributeName)
            return &entry.second;
    return nullptr;
}

std::string XmlElement::localName() const
{
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

bool readXmlTree(const std::string &text, XmlElement &root)
{
    return XmlTreeReader(text).read(root);
}

} // namespace svg
