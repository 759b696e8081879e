#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

// Removes leading and trailing blanks, tabs and line feeds (not carriage returns).
void trimWhitespace(std::string &text);

struct KeywordEntry {
    const char *keyword;
    std::int32_t value;
};

// Searches the text for the keywords of the table, the last entry first; the
// first entry found anywhere in the text wins. Answers its byte position (an
// empty keyword matches at 0) and sets its length and value; -1, 0 and 0 when
// none matches or the text is empty.
std::int64_t findKeyword(const KeywordEntry *table, int count, std::string_view text,
                         std::int64_t &foundLength, std::int32_t &foundValue);

} // namespace bm
