#include "brelmark/style/Axes.h"

#include "brelmark/math/NearlyEqual.h"
#include "brelmark/text/NumberText.h"
#include "brelmark/text/Strings.h"
#include "brelmark/text/TextPieces.h"

#include <charconv>
#include <cmath>

namespace bm {

namespace {

double locationCoordinate(const std::vector<double> &values, std::size_t i, double missing)
{
    return i < values.size() ? values[i] : missing;
}

// The user value of a normalised coordinate, rounded to hundredths (half away from zero).
double locationUserValue(const Axis &axis, double d) { return std::round(axis.fromNormalized(d) * 100) / 100; }

// The leading number of the text, as C's atof reads it but in every locale the same:
// blanks, a sign, a decimal or "0x" hexadecimal number; 0 when none.
double parseLocationNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::chars_format format = std::chars_format::general;
    if (text.substr(i, 2) == "0x" || text.substr(i, 2) == "0X") {
        format = std::chars_format::hex;
        i += 2;
    }
    double value = 0;
    if (std::from_chars(text.data() + i, text.data() + text.size(), value, format).ec != std::errc())
        return 0;
    return negative ? -value : value;
}

std::string roundedLocationText(double value)
{
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 0);
    return std::string(digits, result.ptr);
}

} // namespace

std::string Axes::locationName(const std::vector<double> &location, int precision)
{
    std::string name = ":";
    for (std::size_t i = 0; i < axes.size(); ++i) {
        if (i > 0)
            name += ',';
        name += toLower(axes[i].shortNameIn(*this));
        name += '=';
        name += formatNumber(locationUserValue(axes[i], locationCoordinate(location, i, 0)), precision);
    }
    return name;
}

std::string Axes::locationRangeName(const std::vector<double> &location, const std::vector<double> &lower,
                                    const std::vector<double> &upper, int precision)
{
    std::string name = ":";
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const double d = locationCoordinate(location, i, 0);
        const double l = locationCoordinate(lower, i, -1);
        const double u = locationCoordinate(upper, i, 1);
        char relation = '=';
        if (!upper.empty() && nearlyEqual(d, u))
            relation = d > l && u < 1 ? '<' : '=';
        else if (!lower.empty() && nearlyEqual(d, l) && d < u && l > -1)
            relation = '>';
        if (i > 0)
            name += ',';
        name += toLower(axes[i].shortNameIn(*this));
        name += relation;
        name += formatNumber(locationUserValue(axes[i], d), precision);
    }
    return name;
}

void Axes::addMaster(const std::vector<double> &location, int precision)
{
    masters.emplace_back(locationName(location, precision), static_cast<std::int32_t>(masters.size() + 1), location);
}

std::string Axes::instanceName(const std::string &prefix, const std::vector<double> &weights,
                               const std::string &separator)
{
    if (masters.size() <= 1)
        return prefix;
    std::vector<double> location;
    weightedLocation(weights, location);
    std::string name = prefix;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        if (i > 0)
            name += separator;
        else if (!prefix.empty())
            name += '_';
        name += roundedLocationText(location[i]);
        name += separator;
        name += toLower(axes[i].shortNameIn(*this));
    }
    return name;
}

void Axes::parseLocation(std::string_view text, std::vector<double> &location)
{
    location.clear();
    for (const Axis &axis : axes)
        location.push_back(axis.defaultValue);
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        std::vector<std::string> tokens;
        splitByChars(text.substr(colon + 1), tokens, ",; \t\n\r");
        for (const std::string &token : tokens) {
            const std::size_t relation = token.find_first_of("=<>", 1);
            if (relation == std::string::npos)
                continue;
            const std::int32_t index = axisIndexByNameOrShortName(std::string_view(token).substr(0, relation));
            if (index >= 0)
                location[static_cast<std::size_t>(index)] =
                    parseLocationNumber(std::string_view(token).substr(relation + 1));
        }
        text = text.substr(0, colon);
    }
    if (text.empty())
        return;
    for (const Master &master : masters) {
        if (equalsNoCase(master.name, text)) {
            location = master.userLocation;
            return;
        }
    }
}

} // namespace bm
