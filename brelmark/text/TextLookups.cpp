#include "brelmark/text/TextLookups.h"

namespace bm {

void trimWhitespace(std::string &text)
{
    constexpr const char *trimmed = " \t\n";
    const std::size_t first = text.find_first_not_of(trimmed);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(trimmed) + 1);
    text.erase(0, first);
}

std::int64_t findKeyword(const KeywordEntry *table, int count, std::string_view text,
                         std::int64_t &foundLength, std::int32_t &foundValue)
{
    foundLength = 0;
    foundValue = 0;
    if (text.empty())
        return -1;
    for (int i = count - 1; i >= 0; --i) {
        const std::string_view keyword = table[i].keyword;
        const std::size_t position = keyword.size() > text.size() ? std::string_view::npos : text.find(keyword);
        if (position == std::string_view::npos)
            continue;
        foundLength = static_cast<std::int64_t>(keyword.size());
        foundValue = table[i].value;
        return static_cast<std::int64_t>(position);
    }
    return -1;
}

} // namespace bm
