#include "brelmark/sfnt/tables/variations/MasterNaming.h"

#include "brelmark/sfnt/tables/variations/Fvar.h"
#include "brelmark/sfnt/tables/variations/Stat.h"
#include "brelmark/style/FontNaming.h"
#include "brelmark/style/StyleWords.h"
#include "brelmark/text/NumberText.h"
#include "brelmark/text/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <vector>

namespace ot {

namespace {

using MasterLocation = std::map<std::string, double>; // axis short name to user value

// What a master's name is made of.
struct MasterWords {
    std::string styleName;
    std::string weightWord;
    std::string widthWord;
    std::string slopeWord;
    std::string otherWords;
    double weightValue = -1;
    double widthValue = -1;
};

double roundedMasterValue(double value, double step) { return std::round(value / step) * step; }

std::string joinedMasterWords(const std::vector<std::string> &words)
{
    std::string text;
    for (const std::string &word : words) {
        if (word.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += word;
    }
    return text;
}

bool isMasterName(const bm::Axes &axes, const std::string &name)
{
    return std::any_of(axes.masters.begin(), axes.masters.end(),
                       [&](const bm::Master &m) { return m.name == name; });
}

// The master's user location keyed by short names; false when an axis has none.
bool masterUserLocation(const bm::Axes &axes, const bm::Master &master, MasterLocation &location,
                        std::vector<double> &userLocation)
{
    for (std::size_t i = 0; i < axes.axes.size(); ++i) {
        const bm::Axis &axis = axes.axes[i];
        if (axis.shortName.empty())
            return false;
        const double normalized = i < master.normalizedLocation.size() ? master.normalizedLocation[i] : 0.0;
        const double user = roundedMasterValue(axis.fromNormalized(normalized), 0.01);
        location[axis.shortName] = user;
        userLocation.push_back(user);
    }
    return true;
}

const bm::AxisValue *statValueAt(const bm::Axis &axis, double user)
{
    for (const bm::AxisValue &value : axis.values)
        if (value.nominal == user)
            return &value;
    if (axis.values.size() > 1 && axis.values.front().nominal < user && user < axis.values.back().nominal) {
        const std::int32_t index = axis.valueIndexAt(user);
        if (index >= 0)
            return &axis.values[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

void takeStatWord(const bm::Axis &axis, const bm::AxisValue &value, MasterWords &words)
{
    std::int64_t length = 0;
    std::int32_t found = 0;
    if (axis.type == "wght") {
        words.weightWord = value.name;
        words.weightValue = bm::weightClassFromName(value.name, length, found) >= 0 ? found : value.nominal;
    } else if (axis.type == "wdth") {
        words.widthWord = value.name;
        words.widthValue = bm::widthClassFromName(value.name, length, found) >= 0
                               ? found
                               : bm::widthClassFromPercent(value.nominal);
    } else if (axis.type == "ital" || axis.type == "slnt") {
        words.slopeWord = value.name;
    } else {
        words.otherWords = value.name;
    }
}

std::vector<std::int32_t> statAxisOrder(const bm::Axes &axes)
{
    if (!axes.axisOrder.empty())
        return axes.axisOrder;
    std::vector<std::int32_t> order(axes.axes.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

void nameFromStat(const bm::Axes &axes, const MasterLocation &location, MasterWords &words)
{
    std::string result;
    std::size_t matched = 0;
    bool onlyElidable = true;
    const std::vector<std::int32_t> order = statAxisOrder(axes);
    for (const std::int32_t index : order) {
        if (index < 0 || static_cast<std::size_t>(index) >= axes.axes.size())
            continue;
        const bm::Axis &axis = axes.axes[static_cast<std::size_t>(index)];
        if (axis.values.empty()) {
            result.clear();
            break;
        }
        const auto user = location.find(axis.shortName);
        if (user == location.end())
            continue;
        const bm::AxisValue *value = statValueAt(axis, user->second);
        if (!value)
            continue;
        takeStatWord(axis, *value, words);
        if (!value->elidable()) {
            result = joinedMasterWords({result, value->name});
            onlyElidable = false;
        }
        ++matched;
    }
    if (!onlyElidable)
        words.styleName = result;
    else if (matched == order.size())
        words.styleName = axes.elidedFallbackName;
}

// Takes the value of the first key present out of the keys.
bool takeMasterKey(MasterLocation &keys, std::initializer_list<const char *> names, double &value)
{
    for (const char *name : names) {
        const auto found = keys.find(name);
        if (found != keys.end()) {
            value = found->second;
            keys.erase(found);
            return true;
        }
    }
    return false;
}

void takeOpticalSizeWord(const bm::Axes &axes, double size, MasterWords &words)
{
    const std::int32_t optical = axes.axisIndexByName("optical");
    if (optical >= 0) {
        const bm::Axis &axis = axes.axes[static_cast<std::size_t>(optical)];
        size = (size - axis.minimum) * 60 / (axis.maximum - axis.minimum) + 12;
    }
    if (size <= 8)
        words.otherWords += "Small";
    else if (size <= 14)
        words.otherWords += "Text";
    else if (size > 24)
        words.otherWords += "Display";
    else
        words.otherWords = bm::formatNumber(std::round(size));
}

void nameFromStandardAxes(const bm::Axes &axes, MasterLocation keys, MasterWords &words)
{
    double value = 0;
    if (takeMasterKey(keys, {"wt", "wg"}, value)) {
        words.weightWord =
            value <= 0 ? "Hairline" : bm::weightNameFromClass(static_cast<std::uint32_t>(std::round(value)));
        words.weightValue = value;
    }
    if (takeMasterKey(keys, {"wd"}, value)) {
        words.widthValue = bm::widthClassFromPercent(value);
        words.widthWord = bm::widthNameFromClass(static_cast<std::uint32_t>(std::round(words.widthValue)), false);
    }
    double contrast = -1;
    if (takeMasterKey(keys, {"ct"}, contrast)) {
        if (contrast <= 100)
            words.otherWords = "Low";
        else if (contrast > 500)
            words.otherWords = "High";
    }
    if (takeMasterKey(keys, {"it", "sl"}, value))
        words.slopeWord = value > 0 ? "Italic" : "Plain";
    double opticalSize = -1;
    const bool hasOpticalSize = takeMasterKey(keys, {"op"}, opticalSize);
    if (hasOpticalSize)
        takeOpticalSizeWord(axes, opticalSize, words);
    if (!keys.empty())
        return;
    std::vector<std::string> parts;
    if (words.widthWord != "Normal")
        parts.push_back(words.widthWord);
    if (words.weightWord != "Regular" && words.weightWord != "Normal")
        parts.push_back(words.weightWord);
    if (words.slopeWord != "Plain")
        parts.push_back(words.slopeWord);
    if ((hasOpticalSize && opticalSize >= 0 && words.otherWords != "Text") ||
        (!hasOpticalSize && contrast >= 0))
        parts.push_back(words.otherWords);
    words.styleName = joinedMasterWords(parts);
    if (words.styleName.empty())
        words.styleName = "Regular";
}

// The name without blanks; empty when a master already has it.
std::string freeMasterName(const bm::Axes &axes, const std::string &styleName)
{
    std::string name = bm::removeBlanks(styleName);
    return isMasterName(axes, name) ? std::string() : name;
}

void takeInstanceWords(const std::string &name, MasterWords &words)
{
    std::int32_t weight = bm::FontNaming::findStyleWord(name);
    std::uint8_t monospaced = 0;
    std::int32_t width = bm::FontNaming::splitStyleWords(name, monospaced);
    words.weightValue = weight != 0 ? weight : 400;
    words.widthValue = width != 0 ? width : 5;
    words.weightWord = bm::weightNameFromClass(static_cast<std::uint32_t>(words.weightValue));
    words.widthWord = bm::widthNameFromClass(static_cast<std::uint32_t>(words.widthValue), false);
    words.slopeWord = bm::FontNaming::isStyleWord(name) ? "Italic" : "Plain";
    words.otherWords = bm::FontNaming::stripStyleWords(name);
}

bool sameInstanceLocation(const std::vector<double> &a, const std::vector<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 0.02)
            return false;
    return true;
}

std::string nameFromInstanceAt(const bm::Axes &axes, const std::vector<double> &userLocation, MasterWords &words)
{
    for (const bm::AxesInstance &instance : axes.instances) {
        if (!sameInstanceLocation(instance.location, userLocation) || isMasterName(axes, instance.name))
            continue;
        std::string name = freeMasterName(axes, instance.name);
        if (!name.empty()) {
            words.styleName = instance.name;
            takeInstanceWords(instance.name, words);
        }
        return name;
    }
    return {};
}

std::string instanceLocationText(const bm::Axes &axes, const bm::AxesInstance &instance)
{
    std::string text = ":";
    const std::size_t count = std::min(axes.axes.size(), instance.location.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += axes.axes[i].shortName + '=' + bm::formatNumber(roundedMasterValue(instance.location[i], 0.1), 1);
    }
    return text;
}

std::string nameFromInstanceNamed(const bm::Axes &axes, const std::string &current, MasterWords &words)
{
    for (const bm::AxesInstance &instance : axes.instances) {
        if (instanceLocationText(axes, instance) != current)
            continue;
        std::string name = freeMasterName(axes, instance.name);
        if (!name.empty())
            words.styleName = instance.name;
        return name;
    }
    return {};
}

std::string newMasterName(const bm::Axes &axes, const tStat *stat, const bm::Master &master,
                          const MasterLocation &location, const std::vector<double> &userLocation, MasterWords &words)
{
    if (stat)
        nameFromStat(axes, location, words);
    if (words.styleName.empty())
        nameFromStandardAxes(axes, location, words);
    std::string name = freeMasterName(axes, words.styleName);
    if (name.empty())
        name = nameFromInstanceAt(axes, userLocation, words);
    if (name.empty())
        name = nameFromInstanceNamed(axes, master.name, words);
    if (name.empty()) {
        name = master.name;
        words.styleName = master.name;
    }
    return name;
}

} // namespace

void nameMasters(tFvar &fvar, const tStat *stat, std::map<std::string, std::string> &renames)
{
    bm::Axes &axes = fvar.axes;
    for (bm::Master &master : axes.masters) {
        MasterLocation location;
        std::vector<double> userLocation;
        if (!masterUserLocation(axes, master, location, userLocation))
            continue;
        MasterWords words;
        std::string name = newMasterName(axes, stat, master, location, userLocation, words);
        renames[master.name] = name;
        master.name = std::move(name);
        master.styleName = std::move(words.styleName);
        master.weightWord = std::move(words.weightWord);
        master.widthWord = std::move(words.widthWord);
        master.slopeWord = std::move(words.slopeWord);
        master.otherWords = std::move(words.otherWords);
        master.weightValue = words.weightValue;
        master.widthValue = words.widthValue;
        master.userLocation = std::move(userLocation);
    }
}

} // namespace ot
