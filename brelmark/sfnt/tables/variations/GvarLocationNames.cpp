#include "brelmark/sfnt/tables/variations/GvarLocationNames.h"

#include "brelmark/style/Axes.h"
#include "brelmark/text/Strings.h"

#include <charconv>
#include <cstddef>

namespace ot {

namespace {

// The leading decimal number of the text, 0 when there is none, in every locale the same.
double leadingLocationNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0;
    if (std::from_chars(text.data() + i, text.data() + text.size(), value).ec != std::errc())
        return 0;
    return value;
}

// The user value the name gives the axis, the axis default when it gives none.
double locationNameAxisValue(bm::Axes &designSpace, std::size_t axis, const std::optional<LocationValues> &values)
{
    const bm::Axis &a = designSpace.axes[axis];
    if (values) {
        const std::string shortName = a.shortNameIn(designSpace);
        for (const auto &[key, value] : *values)
            if (bm::equalsNoCase(key, shortName))
                return value;
    }
    return a.defaultValue;
}

} // namespace

std::optional<LocationValues> parseLocationName(std::string_view name)
{
    if (!name.empty() && name.front() == ':')
        name.remove_prefix(1);
    LocationValues values;
    bool found = false;
    while (!name.empty()) {
        const std::size_t split = name.find_first_of(",; ");
        const std::string_view piece = name.substr(0, split);
        name = split == std::string_view::npos ? std::string_view() : name.substr(split + 1);
        const std::size_t op = piece.find_first_of("=<>");
        if (op == std::string_view::npos)
            continue;
        values[std::string(piece.substr(0, op))] = leadingLocationNumber(piece.substr(op + 1));
        found = true;
    }
    if (!found)
        return std::nullopt;
    return values;
}

bool locationNameLess(bm::Axes &designSpace, const std::string &a, const std::string &b)
{
    const std::optional<LocationValues> first = parseLocationName(a);
    const std::optional<LocationValues> second = parseLocationName(b);
    for (std::size_t axis = designSpace.axes.size(); axis-- > 0;) {
        const double x = locationNameAxisValue(designSpace, axis, first);
        const double y = locationNameAxisValue(designSpace, axis, second);
        if (x != y)
            return x < y;
    }
    return a < b;
}

} // namespace ot
