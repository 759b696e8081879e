#include "brelmark/encoding/ResourceHeader.h"

#include "brelmark/text/Strings.h"

#include <charconv>

namespace bm {

bool parseResourceHeader(std::string_view line, std::string_view prefix, ResourceHeader &header)
{
    if (line.size() <= prefix.size() || line.substr(0, prefix.size()) != prefix)
        return false;
    const std::string_view rest = line.substr(prefix.size());
    const std::size_t semicolon = rest.find(';');
    if (semicolon == std::string_view::npos)
        return false;
    const std::string numberText = trim(rest.substr(0, semicolon));
    const char *end = numberText.data() + numberText.size();
    const auto parsed = std::from_chars(numberText.data(), end, header.number);
    header.hasNumber = !numberText.empty() && parsed.ec == std::errc() && parsed.ptr == end;
    if (!header.hasNumber)
        header.number = 0;
    header.name = trim(rest.substr(semicolon + 1));
    return true;
}

} // namespace bm
