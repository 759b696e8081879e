#include "brelmark/formats/glyphs/GlyphsReader.h"

#include "brelmark/names/NameAtoms.h"
#include "brelmark/records/Layer.h"
#include "brelmark/style/Axes.h"
#include "brelmark/text/NumberText.h"

#include <algorithm>
#include <limits>

namespace glyphsapp {

namespace {

std::string *glyphsMetricsExpression(bm::Layer &layer, const std::string &side)
{
    if (side == "lsb")
        return &layer.metricsLeft;
    if (side == "rsb")
        return &layer.metricsRight;
    if (side == "advance")
        return &layer.metricsWidth;
    return nullptr;
}

bool isGlyphsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32 || c == '\x7F'; }

// Leading blanks skipped, digits up to the first other character; 0 without digits.
std::int32_t glyphsLeadingDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isGlyphsBlankOrControl(text[i]))
        ++i;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(value);
}

} // namespace

void ValueRange::add(double value)
{
    if (!set) {
        set = true;
        minimum = maximum = value;
        return;
    }
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

void Reader::setMetricsKey(bm::Layer &layer, const std::string &glyphName, const std::string &key,
                           const std::string &side)
{
    std::string *expression = glyphsMetricsExpression(layer, side);
    if (!expression || key.empty())
        return;
    if (key.compare(0, 4, "auto") == 0) {
        if (!layer.components.empty())
            *expression = layer.components.front().name;
        return;
    }
    std::string_view rest = key;
    if (rest.front() == '=' || rest.front() == '+') {
        rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == '+')
            rest.remove_prefix(1);
        // "=40" is a plain value, not a reference to another glyph.
        if (rest.empty() || bm::isNumber(rest))
            return;
    }
    if (rest != glyphName)
        *expression = std::string(rest);
}

std::string Reader::stripBraces(std::string_view value)
{
    while (!value.empty() && (isGlyphsBlankOrControl(value.front()) || value.front() == '{'))
        value.remove_prefix(1);
    while (!value.empty() && (isGlyphsBlankOrControl(value.back()) || value.back() == '}'))
        value.remove_suffix(1);
    return std::string(value);
}

bool Reader::parseIndexPair(std::string_view value, std::int32_t &first, std::int32_t &second)
{
    if (value.empty())
        return false;
    if (value.front() == '{')
        value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string_view();
    const std::size_t comma = value.find(',');
    first = glyphsLeadingDecimal(value.substr(0, comma));
    second = comma == std::string_view::npos ? first : glyphsLeadingDecimal(value.substr(comma + 1));
    return true;
}

void Reader::addToGroup(KerningGroups &groups, const std::string &group, const std::string &glyphName)
{
    groups[group].push_back(bm::NameAtoms::instance().atomFor(glyphName));
}

bm::Component &Reader::componentOrNew(bm::Component *component, bm::Layer &layer)
{
    if (component)
        return *component;
    bm::Component &made = layer.components.emplace_back();
    made.matrix = bm::Matrix(1, 0, 0, 1, 0, 0);
    made.nonSpacing = 0;
    made.index = -1;
    return made;
}

void Reader::sortUniqueStops(std::vector<bm::AxisValue> &stops)
{
    if (stops.size() < 2)
        return;
    std::stable_sort(stops.begin(), stops.end(),
                     [](const bm::AxisValue &a, const bm::AxisValue &b) { return a.nominal < b.nominal; });
    stops.erase(std::unique(stops.begin(), stops.end(),
                            [](const bm::AxisValue &kept, const bm::AxisValue &next) {
                                return kept.nominal == next.nominal;
                            }),
                stops.end());
}

std::int32_t Reader::axisIndex(const std::string &name) const
{
    const auto found =
        std::find_if(axes_.begin(), axes_.end(), [&name](const AxisRecord &axis) { return axis.name == name; });
    return found == axes_.end() ? -1 : static_cast<std::int32_t>(found - axes_.begin());
}

std::vector<MasterRecord>::iterator Reader::findMaster(const std::string &id)
{
    return std::find_if(masters_.begin(), masters_.end(),
                        [&id](const MasterRecord &master) { return master.id == id; });
}

bool lessHyphenatedName(const std::string &a, const std::string &b)
{
    const auto hyphensA = std::count(a.begin(), a.end(), '-');
    const auto hyphensB = std::count(b.begin(), b.end(), '-');
    if (hyphensA != hyphensB)
        return hyphensA > hyphensB;
    return a < b;
}

} // namespace glyphsapp
