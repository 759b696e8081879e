#include "brelmark/formats/glyphs/PlistTextParser.h"

#include "brelmark/formats/glyphs/PlistChars.h"
#include "brelmark/formats/glyphs/PlistNode.h"
#include "brelmark/text/NumberText.h"
#include "brelmark/text/Strings.h"

#include <algorithm>

namespace glyphsapp {

namespace {

// Characters that end a bare word.
bool isPlistDelimiter(char c)
{
    return bm::isBlank(c) || std::string_view("{}()=;,\"<>").find(c) != std::string_view::npos;
}

bool isPlistSurrogate(std::uint32_t c, std::uint32_t first) { return c >= first && c < first + 0x400; }

} // namespace

bool PlistTextParser::parseInto(PlistNode &root)
{
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
        pos_ = 3;
    if (!skipBlanks())
        return false;
    if (atEnd())
        return fail("empty file");
    if (text_[pos_] != '{')
        return fail("expected '{' at the start");
    ++pos_;
    if (!parseEntries(root, 1) || !skipBlanks())
        return false;
    return atEnd() || fail("text after the root dictionary");
}

bool PlistTextParser::fail(const std::string &message, std::size_t at)
{
    if (error_.empty())
        error_ = message + " at line " + std::to_string(lineAt(at));
    return false;
}

// Blanks and comments.
bool PlistTextParser::skipBlanks()
{
    while (!atEnd()) {
        if (bm::isBlank(text_[pos_])) {
            ++pos_;
        } else if (text_.substr(pos_, 2) == "//") {
            const std::size_t end = text_.find('\n', pos_);
            pos_ = end == std::string_view::npos ? text_.size() : end;
        } else if (text_.substr(pos_, 2) == "/*") {
            const std::size_t end = text_.find("*/", pos_ + 2);
            if (end == std::string_view::npos)
                return fail("unterminated comment");
            pos_ = end + 2;
        } else {
            break;
        }
    }
    return true;
}

// Containers carry their key as value too; inside an array they take the array's key.
// Scalars of a dictionary tell whether they look like an integer or a real; array
// elements are always texts, filed under their value.
bool PlistTextParser::parseValue(PlistNode &parent, const std::string &key, bool inArray, int depth)
{
    if (!skipBlanks())
        return false;
    if (atEnd())
        return fail("unexpected end of file");
    const char c = text_[pos_];
    if (c == '{' || c == '(') {
        if (depth >= kMaxPlistDepth)
            return fail("property list nested too deeply");
        ++pos_;
        if (c == '{')
            return parseEntries(parent.make(PlistNode::kDictionary, key, key), depth + 1);
        return parseElements(parent.make(PlistNode::kArray, key, key), depth + 1);
    }
    std::string value;
    if (!parseString(value))
        return false;
    if (inArray)
        parent.make(PlistNode::kText, value, std::string());
    else
        parent.make(scalarKind(value), value, key);
    return true;
}

std::int32_t PlistTextParser::scalarKind(const std::string &value)
{
    if (bm::isInteger(value))
        return PlistNode::kInteger;
    return bm::isNumber(value) ? PlistNode::kReal : PlistNode::kText;
}

// After the opening brace, up to and including the closing one. The semicolon after the
// last entry may be missing.
bool PlistTextParser::parseEntries(PlistNode &dictionary, int depth)
{
    for (;;) {
        if (!skipBlanks())
            return false;
        if (atEnd())
            return fail("unexpected end of file inside a dictionary");
        if (text_[pos_] == '}') {
            ++pos_;
            return true;
        }
        std::string key;
        if (!parseString(key) || !skipBlanks())
            return false;
        if (atEnd() || text_[pos_] != '=')
            return fail("expected '=' after the key \"" + key + "\"");
        ++pos_;
        if (!parseValue(dictionary, key, false, depth) || !skipBlanks())
            return false;
        if (atEnd())
            return fail("unexpected end of file inside a dictionary");
        if (text_[pos_] == ';')
            ++pos_;
        else if (text_[pos_] != '}')
            return fail("expected ';' after the value of \"" + key + "\"");
    }
}

// After the opening parenthesis, up to and including the closing one; a comma may follow
// the last element.
bool PlistTextParser::parseElements(PlistNode &array, int depth)
{
    for (;;) {
        if (!skipBlanks())
            return false;
        if (atEnd())
            return fail("unexpected end of file inside an array");
        if (text_[pos_] == ')') {
            ++pos_;
            return true;
        }
        if (!parseValue(array, array.key, true, depth) || !skipBlanks())
            return false;
        if (atEnd())
            return fail("unexpected end of file inside an array");
        if (text_[pos_] == ',')
            ++pos_;
        else if (text_[pos_] != ')')
            return fail("expected ',' or ')' in an array");
    }
}

bool PlistTextParser::parseString(std::string &out)
{
    if (atEnd())
        return fail("unexpected end of file");
    if (text_[pos_] == '"')
        return parseQuoted(out);
    if (text_[pos_] == '<')
        return parseData(out);
    const std::size_t start = pos_;
    while (!atEnd() && !isPlistDelimiter(text_[pos_]))
        ++pos_;
    if (pos_ == start)
        return fail(std::string("unexpected character '") + text_[pos_] + "'");
    out.assign(text_.substr(start, pos_ - start));
    return true;
}

bool PlistTextParser::parseQuoted(std::string &out)
{
    const std::size_t start = pos_++;
    std::uint32_t pendingHighSurrogate = 0;
    out.clear();
    while (!atEnd()) {
        const char c = text_[pos_];
        if (c == '\\') {
            ++pos_;
            parseEscape(out, pendingHighSurrogate);
            continue;
        }
        if (pendingHighSurrogate) {
            appendUtf8(out, 0xFFFD);
            pendingHighSurrogate = 0;
        }
        ++pos_;
        if (c == '"')
            return true;
        out += c;
    }
    return fail("unterminated string", start);
}

// After the backslash: \n \t and the other C letters, \ooo octal, \Uhhhh (with surrogate
// pairs joined); any other character stands for itself.
void PlistTextParser::parseEscape(std::string &out, std::uint32_t &pendingHighSurrogate)
{
    if (atEnd())
        return;
    const char c = text_[pos_++];
    const auto flushSurrogate = [&out, &pendingHighSurrogate] {
        if (pendingHighSurrogate)
            appendUtf8(out, 0xFFFD);
        pendingHighSurrogate = 0;
    };
    if (c == 'U' || c == 'u') {
        std::uint32_t code = 0;
        int digits = 0;
        for (; digits < 4 && !atEnd() && bm::hexDigitValue(text_[pos_]) >= 0; ++digits)
            code = code * 16 + static_cast<std::uint32_t>(bm::hexDigitValue(text_[pos_++]));
        if (pendingHighSurrogate && digits > 0 && isPlistSurrogate(code, 0xDC00)) {
            appendUtf8(out, 0x10000 + ((pendingHighSurrogate - 0xD800) << 10) + (code - 0xDC00));
            pendingHighSurrogate = 0;
            return;
        }
        flushSurrogate();
        if (digits == 0)
            out += c;
        else if (isPlistSurrogate(code, 0xD800))
            pendingHighSurrogate = code;
        else
            appendUtf8(out, code); // a lone low surrogate becomes U+FFFD
        return;
    }
    flushSurrogate();
    if (c >= '0' && c <= '7') {
        std::uint32_t code = static_cast<std::uint32_t>(c - '0');
        for (int digits = 1; digits < 3 && !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '7'; ++digits)
            code = code * 8 + static_cast<std::uint32_t>(text_[pos_++] - '0');
        appendUtf8(out, code);
        return;
    }
    static const std::string_view letters = "abfnrtv";
    static const std::string_view controls = "\a\b\f\n\r\t\v";
    const std::size_t letter = letters.find(c);
    out += letter == std::string_view::npos ? c : controls[letter];
}

// <hex digits>, kept as the digits without blanks.
bool PlistTextParser::parseData(std::string &out)
{
    const std::size_t start = pos_;
    const std::size_t end = text_.find('>', pos_);
    if (end == std::string_view::npos)
        return fail("unterminated data", start);
    out = bm::removeBlanks(text_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = end + 1;
    const bool hex = std::all_of(out.begin(), out.end(), [](char c) { return bm::hexDigitValue(c) >= 0; });
    return hex || fail("bad character in data", start);
}

int PlistTextParser::lineAt(std::size_t at) const
{
    const std::size_t end = std::min(at, text_.size());
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

} // namespace glyphsapp
