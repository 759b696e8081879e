#include "brelmark/encoding/Encodings.h"

#include <istream>
#include <iterator>

namespace bm {

namespace {

bool isVendorLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The lines of a text; runs of line ends count as one, so blank lines vanish.
std::vector<std::string_view> vendorFileLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && !isVendorLineEnd(text[end]))
            ++end;
        lines.push_back(text.substr(pos, end - pos));
        while (end < text.size() && isVendorLineEnd(text[end]))
            ++end;
        pos = end;
    }
    return lines;
}

} // namespace

bool Encodings::loadVendorCodes(std::istream &in)
{
    if (!vendorNames.empty() || !in.good())
        return false;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<std::string_view> lines = vendorFileLines(text);
    static constexpr std::string_view header = "%%MORVANE OPENTYPE VENDOR CODES";
    if (lines.empty() || lines.front().substr(0, header.size()) != header)
        return false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i].substr(0, kMaxVendorLineLength);
        if (line.empty() || line.front() == '%')
            continue;
        const std::size_t separator = line.find_first_of(" \t\r");
        if (separator == std::string_view::npos)
            continue;
        const std::size_t nameStart = line.find_first_not_of(" \t", separator);
        if (nameStart == std::string_view::npos)
            continue;
        vendorNames[std::string(line.substr(0, separator))] = std::string(line.substr(nameStart));
    }
    return true;
}

} // namespace bm
