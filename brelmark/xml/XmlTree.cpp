#include "brelmark/xml/XmlTree.h"

#include "brelmark/text/Utf.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace bm {

namespace {

// Longer than any predefined entity or character reference ("&#x10FFFF;").
constexpr std::size_t kMaxXmlReferenceLength = 12;

bool treeIsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool treeIsNameChar(char c)
{
    return !treeIsBlank(c) && c != '=' && c != '>' && c != '/' && c != '<' && c != '"' && c != '\'';
}

void treeAppendCodePoint(std::string &out, std::uint32_t codePoint)
{
    std::uint8_t bytes[4];
    const std::uint32_t *source = &codePoint;
    std::uint8_t *target = bytes;
    convertUtf32ToUtf8(source, source + 1, target, bytes + 4, utfLenient);
    out.append(reinterpret_cast<const char *>(bytes), static_cast<std::size_t>(target - bytes));
}

// The code point of a character reference's text ("#65", "#x41"), or 0 when it names none.
std::uint32_t characterReferenceValue(std::string_view name)
{
    if (name.size() < 2 || name[0] != '#')
        return 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const char *first = name.data() + (hex ? 2 : 1);
    const char *last = name.data() + name.size();
    std::uint32_t code = 0;
    const std::from_chars_result r = std::from_chars(first, last, code, hex ? 16 : 10);
    if (first == last || r.ec != std::errc() || r.ptr != last || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return code;
}

class XmlTreeReader {
public:
    XmlTreeReader(std::string_view text, const XmlReadOptions &options) : text_(text), options_(options) {}

    bool read(XmlElement &root)
    {
        if (startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
        while (!atEnd()) {
            if (!(text_[pos_] == '<' ? markup(root) : characterData()))
                return false;
        }
        return (seenRoot_ && stack_.empty()) || fail("unexpected end of the document");
    }

    const std::string &error() const { return error_; }

private:
    std::string_view text_;
    const XmlReadOptions &options_;
    std::size_t pos_ = 0;
    std::vector<XmlElement *> stack_;
    std::size_t elementCount_ = 0;
    bool seenRoot_ = false;
    std::string error_;
    std::size_t linesCountedTo_ = 0;
    int line_ = 1;

    bool atEnd() const { return pos_ >= text_.size(); }
    bool startsWith(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }

    // Positions only move forward, so lines are counted once.
    int lineAt(std::size_t pos)
    {
        pos = std::min(pos, text_.size());
        if (pos < linesCountedTo_) {
            linesCountedTo_ = 0;
            line_ = 1;
        }
        line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(linesCountedTo_),
                                             text_.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
        linesCountedTo_ = pos;
        return line_;
    }

    bool fail(const std::string &message)
    {
        error_ = message + " at line " + std::to_string(lineAt(pos_));
        return false;
    }

    bool failOutsideRoot() { return fail(seenRoot_ ? "text after the root element" : "expected an element"); }

    bool skipPast(std::string_view terminator)
    {
        const std::size_t found = text_.find(terminator, pos_);
        if (found == std::string_view::npos) {
            pos_ = text_.size();
            return fail("unexpected end of the document");
        }
        pos_ = found + terminator.size();
        return true;
    }

    void skipBlanks()
    {
        while (!atEnd() && treeIsBlank(text_[pos_]))
            ++pos_;
    }

    bool expect(char c, const std::string &message)
    {
        if (atEnd())
            return fail("unexpected end of the document");
        if (text_[pos_] != c)
            return fail(message);
        ++pos_;
        return true;
    }

    std::string name()
    {
        const std::size_t start = pos_;
        while (!atEnd() && treeIsNameChar(text_[pos_]))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    bool markup(XmlElement &root)
    {
        if (startsWith("<!--"))
            return skipPast("-->");
        if (startsWith("<![CDATA["))
            return cdata();
        if (startsWith("<!"))
            return seenRoot_ ? fail("misplaced declaration") : skipDeclaration();
        if (startsWith("<?"))
            return skipPast("?>");
        if (startsWith("</"))
            return endTag();
        return startTag(root);
    }

    // A declaration such as DOCTYPE; its internal subset is skipped as a whole, comments
    // and quoted literals included, so no entity gets defined.
    bool skipDeclaration()
    {
        int brackets = 0;
        char quote = 0;
        for (pos_ += 2; !atEnd(); ++pos_) {
            const char c = text_[pos_];
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (brackets > 0 && (startsWith("<!--") || startsWith("<?"))) {
                if (!skipPast(startsWith("<!--") ? "-->" : "?>"))
                    return false;
                --pos_;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++pos_;
                return true;
            }
        }
        return fail("unexpected end of the document");
    }

    bool cdata()
    {
        if (stack_.empty())
            return failOutsideRoot();
        const std::size_t start = pos_ + 9;
        if (!skipPast("]]>"))
            return false;
        stack_.back()->text.append(text_.substr(start, pos_ - 3 - start));
        return true;
    }

    bool characterData()
    {
        const std::size_t end = std::min(text_.find('<', pos_), text_.size());
        if (!stack_.empty())
            return decodeInto(stack_.back()->text, end);
        skipBlanks();
        return pos_ >= end || failOutsideRoot();
    }

    // Appends text_[pos_, end) with its references decoded.
    bool decodeInto(std::string &out, std::size_t end)
    {
        while (pos_ < end) {
            const std::size_t amp = std::min(text_.find('&', pos_), end);
            out.append(text_.substr(pos_, amp - pos_));
            pos_ = amp;
            if (pos_ < end && !reference(out, end))
                return false;
        }
        return true;
    }

    // The reference at pos_ (on its '&'), which ends before end.
    bool reference(std::string &out, std::size_t end)
    {
        const std::size_t length = text_.substr(pos_, std::min(end - pos_, kMaxXmlReferenceLength)).find(';');
        if (length == std::string_view::npos)
            return unknownReference(out, "unterminated character reference");
        const std::string_view name = text_.substr(pos_ + 1, length - 1);
        static const std::pair<std::string_view, char> predefined[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        const auto known = std::find_if(std::begin(predefined), std::end(predefined),
                                        [name](const auto &entry) { return entry.first == name; });
        if (known != std::end(predefined)) {
            out += known->second;
        } else if (!name.empty() && name[0] == '#') {
            const std::uint32_t code = characterReferenceValue(name);
            if (code == 0)
                return unknownReference(out, "bad character reference");
            treeAppendCodePoint(out, code);
        } else {
            return unknownReference(out, "unknown entity &" + std::string(name) + ";");
        }
        pos_ += length + 1;
        return true;
    }

    bool unknownReference(std::string &out, const std::string &message)
    {
        if (!options_.keepUnknownReferences)
            return fail(message);
        out += '&';
        ++pos_;
        return true;
    }

    bool endTag()
    {
        pos_ += 2;
        const std::string closing = name();
        if (stack_.empty())
            return fail("unexpected </" + closing + ">");
        if (closing != stack_.back()->name)
            return fail("expected </" + stack_.back()->name + ">");
        skipBlanks();
        if (!expect('>', "malformed end tag </" + closing + ">"))
            return false;
        stack_.pop_back();
        return true;
    }

    bool newElement(XmlElement &root, XmlElement *&element)
    {
        if (stack_.empty() && seenRoot_)
            return failOutsideRoot();
        if (stack_.size() >= options_.maxDepth)
            return fail("elements nested too deeply");
        if (++elementCount_ > options_.maxElements)
            return fail("too many elements");
        seenRoot_ = true;
        element = stack_.empty() ? &root : &stack_.back()->children.emplace_back();
        return true;
    }

    bool startTag(XmlElement &root)
    {
        XmlElement *element = nullptr;
        if (!newElement(root, element))
            return false;
        element->line = lineAt(pos_);
        ++pos_;
        element->name = name();
        if (element->name.empty())
            return atEnd() ? fail("unexpected end of the document") : fail("element without a name");
        for (;;) {
            skipBlanks();
            if (atEnd())
                return fail("unexpected end of the document");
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

    bool attribute(XmlElement &element)
    {
        const std::string malformed = "malformed attribute in <" + element.name + ">";
        std::string attributeName = name();
        if (attributeName.empty())
            return fail(malformed);
        skipBlanks();
        if (!expect('=', malformed))
            return false;
        skipBlanks();
        if (!atEnd() && text_[pos_] != '"' && text_[pos_] != '\'')
            return fail(malformed);
        const std::size_t end = atEnd() ? std::string_view::npos : text_.find(text_[pos_], pos_ + 1);
        if (end == std::string_view::npos) {
            pos_ = text_.size();
            return fail("unexpected end of the document");
        }
        ++pos_;
        std::string value;
        if (!decodeInto(value, end))
            return false;
        pos_ = end + 1;
        element.attributes.emplace_back(std::move(attributeName), std::move(value));
        return true;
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

bool readXmlTree(std::string_view text, XmlElement &root, std::string &error, const XmlReadOptions &options)
{
    root = XmlElement();
    XmlTreeReader reader(text, options);
    const bool ok = reader.read(root);
    error = reader.error();
    return ok;
}

} // namespace bm
