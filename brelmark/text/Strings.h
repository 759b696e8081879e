#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Byte-string helpers. Texts are UTF-8 or single-byte; case folding touches ASCII letters
// only, so multi-byte UTF-8 sequences pass through unchanged.
namespace bm {

inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
inline char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }
// Space and the control characters (bytes 0 to 32).
inline bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
// The value of a hexadecimal digit of either case; -1 for any other character.
inline int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool equalsNoCase(std::string_view a, std::string_view b);
// Compares at most n bytes of each text (n = 0: no limit); a null text never equals anything.
bool strEqualNoCase(const char *a, const char *b, std::size_t n = 0);
bool stringsEqual(std::string_view a, std::string_view b, bool caseSensitive);
// As strEqualNoCase, optionally case-sensitive; n = 0 means no limit in both modes.
bool cstrEqual(const char *a, const char *b, std::size_t n, bool caseSensitive);

std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);
// "font-weight-name" gives "fontWeightName"; dashes are dropped.
std::string dashToCamel(std::string_view s);

std::string trim(std::string_view s);
// Without blanks and DEL; every other byte, UTF-8 ones included, stays.
std::string removeBlanks(std::string_view s);
// When line begins with key: out becomes the trimmed rest of the line and the answer is true.
// Otherwise (or for a null key) false, and out is left alone.
bool valueAfterKey(std::string_view line, const char *key, std::string &out);

// Splits at every occurrence of separator and answers the number of pieces. A separator at
// the very end adds no trailing empty piece; an empty source gives one empty piece unless
// skipEmpty is set. An empty separator never matches.
int split(std::string_view source, std::vector<std::string> &pieces, std::string_view separator,
          bool skipEmpty = false);
std::string join(const std::vector<std::string> &pieces, std::string_view separator);
// n spaces; nothing for n <= 0.
std::string indentString(int n);

// The text as the inside of a JSON string literal; bytes from 128 up are copied as they are.
std::string jsonEscape(std::string_view s);

} // namespace bm
