#include "brelmark/sfnt/tables/variations/GvarReading.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/tables/variations/GvarLocationNames.h"
#include "brelmark/style/Axes.h"
#include "brelmark/text/Strings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace ot {

namespace {

std::optional<std::size_t> axisOfShortName(bm::Axes &designSpace, const std::string &key)
{
    for (std::size_t i = 0; i < designSpace.axes.size(); ++i)
        if (bm::equalsNoCase(designSpace.axes[i].shortNameIn(designSpace), key))
            return i;
    return std::nullopt;
}

// The user location a name stands for; none when it is no location or names a key that
// is not an axis (such as the suffix of a repeated region).
std::optional<std::vector<double>> userLocationOfName(bm::Axes &designSpace, const std::string &name)
{
    const std::optional<LocationValues> values = parseLocationName(name);
    if (!values)
        return std::nullopt;
    std::vector<double> location(designSpace.axes.size(), 0.0);
    for (const auto &[key, value] : *values) {
        const std::optional<std::size_t> axis = axisOfShortName(designSpace, key);
        if (!axis)
            return std::nullopt;
        location[*axis] = std::round(value * 100) / 100;
    }
    return location;
}

// Layers of later names come first; layers of other names follow in name order.
void orderGvarLayers(bm::Glyph &glyph, const std::map<std::string, std::size_t> &positions)
{
    bm::BrelmarkData *data = glyph.bmData();
    if (!data)
        return;
    data->layers.sort([&](const bm::Layer &a, const bm::Layer &b) {
        const auto pa = positions.find(a.name), pb = positions.find(b.name);
        const bool listedA = pa != positions.end(), listedB = pb != positions.end();
        if (listedA != listedB)
            return listedA;
        return listedA ? pa->second > pb->second : a.name < b.name;
    });
}

} // namespace

void mastersFromLocationNames(bm::Axes &designSpace, std::vector<std::string> &locationNames,
                              const bm::GlyphVector &glyphs)
{
    const std::string defaultName =
        designSpace.locationName(std::vector<double>(designSpace.axes.size(), 0.0), 2);
    if (std::find(locationNames.begin(), locationNames.end(), defaultName) == locationNames.end())
        locationNames.push_back(defaultName);
    std::stable_sort(locationNames.begin(), locationNames.end(), [&](const std::string &a, const std::string &b) {
        return locationNameLess(designSpace, a, b);
    });

    std::map<std::string, std::size_t> positions;
    for (std::size_t i = 0; i < locationNames.size(); ++i)
        positions.emplace(locationNames[i], i);
    for (bm::Glyph *glyph : glyphs)
        if (glyph)
            orderGvarLayers(*glyph, positions);

    for (const std::string &name : locationNames) {
        const std::optional<std::vector<double>> user = userLocationOfName(designSpace, name);
        if (!user)
            continue;
        bm::Master master(name, static_cast<std::int32_t>(designSpace.masters.size() + 1), *user);
        for (std::size_t i = 0; i < user->size(); ++i)
            master.normalizedLocation[i] = designSpace.axes[i].toNormalized((*user)[i]);
        designSpace.masters.push_back(std::move(master));
    }
}

} // namespace ot
