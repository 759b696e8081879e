#include "brelmark/encoding/UnicodeRanges.h"

#include "brelmark/encoding/ScanInteger.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/files/TextLines.h"
#include "brelmark/text/Strings.h"

namespace bm {

namespace {

// A field read as a number; one that is not a number counts as 0.
bool readRangeField(std::string_view field, std::int32_t &value)
{
    std::size_t pos = 0;
    std::int64_t wide = 0;
    if (!scanCInteger(field, pos, wide))
        wide = 0;
    if (wide < 0 || wide > 0x7FFFFFFF)
        return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

// The name a heading is looked up by: the text after its first word and the spaces after it.
std::string_view headingLookupName(std::string_view name)
{
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos)
        return name;
    const std::size_t start = name.find_first_not_of(' ', space);
    return start == std::string_view::npos ? std::string_view() : name.substr(start);
}

} // namespace

UnicodeRanges &UnicodeRanges::global()
{
    static UnicodeRanges instance;
    return instance;
}

bool UnicodeRanges::load(const std::string &path)
{
    if (!ranges.empty())
        return false;
    std::ifstream in;
    if (!openFileStream(in, path))
        return false;
    std::string line;
    bm::readLine(in, line);
    if (line.compare(0, 24, "%%MORVANE UNICODE RANGES") != 0)
        return false;
    ranges.reserve(512);
    while (in.good()) {
        bm::readLine(in, line);
        readLine(line);
    }
    return true;
}

void UnicodeRanges::readLine(std::string_view line)
{
    if (line.empty() || line.front() == '%')
        return;
    std::vector<std::string> fields;
    if (split(line, fields, ",") < 2)
        return;
    UnicodeRange range;
    if (!readRangeField(fields[0], range.first) || !readRangeField(fields[1], range.last) ||
        range.last < range.first)
        return;
    const std::string name = fields.size() > 2 ? fields[2] : std::string();
    // An empty name is no heading: an unnamed range cannot open a group.
    range.heading = !name.empty() && !isBlank(name.front());
    range.name = trim(name);
    ranges.push_back(std::move(range));
}

int UnicodeRanges::indexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const UnicodeRange &range = ranges[i];
        if ((range.heading ? headingLookupName(range.name) : std::string_view(range.name)) == name)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace bm
