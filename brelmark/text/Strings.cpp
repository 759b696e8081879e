#include "brelmark/text/Strings.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace bm {

namespace {

bool equalNoCaseSameLength(const char *a, const char *b, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

std::size_t noCaseLimitedLength(const char *s, std::size_t n)
{
    const std::size_t length = std::strlen(s);
    return n != 0 && n < length ? n : length;
}

void appendEscapedJsonByte(std::string &out, char c)
{
    static const char hexDigits[] = "0123456789abcdef";
    switch (c) {
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
    }
    const auto byte = static_cast<unsigned char>(c);
    out += "\\u00";
    out += hexDigits[byte >> 4];
    out += hexDigits[byte & 0xF];
}

bool jsonByteNeedsEscape(char c) { return static_cast<unsigned char>(c) < 32 || c == '"' || c == '\\'; }

} // namespace

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && equalNoCaseSameLength(a.data(), b.data(), a.size());
}

bool strEqualNoCase(const char *a, const char *b, std::size_t n)
{
    if (!a || !b)
        return false;
    const std::size_t length = noCaseLimitedLength(a, n);
    return length == noCaseLimitedLength(b, n) && equalNoCaseSameLength(a, b, length);
}

bool stringsEqual(std::string_view a, std::string_view b, bool caseSensitive)
{
    return caseSensitive ? a == b : equalsNoCase(a, b);
}

bool cstrEqual(const char *a, const char *b, std::size_t n, bool caseSensitive)
{
    if (!caseSensitive)
        return strEqualNoCase(a, b, n);
    if (!a || !b)
        return false;
    return n == 0 ? std::strcmp(a, b) == 0 : std::strncmp(a, b, n) == 0;
}

std::string toLower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), asciiLower);
    return out;
}

std::string toUpper(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), asciiUpper);
    return out;
}

std::string dashToCamel(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    bool afterDash = false;
    for (const char c : s) {
        if (c == '-') {
            afterDash = true;
            continue;
        }
        out += afterDash ? asciiUpper(c) : c;
        afterDash = false;
    }
    return out;
}

std::string trim(std::string_view s)
{
    const auto first = std::find_if_not(s.begin(), s.end(), isBlank);
    const auto last = std::find_if_not(s.rbegin(), s.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string removeBlanks(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    // Bytes above 127 belong to UTF-8 characters and stay: non-Latin names must survive.
    std::copy_if(s.begin(), s.end(), std::back_inserter(out), [](char c) { return !isBlank(c) && c != '\x7F'; });
    return out;
}

bool valueAfterKey(std::string_view line, const char *key, std::string &out)
{
    if (!key)
        return false;
    const std::string_view k(key);
    if (line.substr(0, k.size()) != k)
        return false;
    out = trim(line.substr(k.size()));
    return true;
}

int split(std::string_view source, std::vector<std::string> &pieces, std::string_view separator,
          bool skipEmpty)
{
    pieces.clear();
    const auto keep = [&](std::string_view piece) {
        if (!piece.empty() || !skipEmpty)
            pieces.emplace_back(piece);
    };
    std::size_t start = 0;
    while (!separator.empty()) {
        const std::size_t found = source.find(separator, start);
        if (found == std::string_view::npos)
            break;
        keep(source.substr(start, found - start));
        start = found + separator.size();
        if (start == source.size())
            return static_cast<int>(pieces.size());
    }
    keep(source.substr(start));
    return static_cast<int>(pieces.size());
}

std::string join(const std::vector<std::string> &pieces, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            out += separator;
        out += pieces[i];
    }
    return out;
}

std::string indentString(int n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }

std::string jsonEscape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        if (jsonByteNeedsEscape(c))
            appendEscapedJsonByte(out, c);
        else
            out += c;
    }
    return out;
}

} // namespace bm
