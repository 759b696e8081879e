#include "brelmark/sfntimport/FeatureVariationTags.h"

#include "brelmark/font/Font.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/opentype/FeatureVariation.h"
#include "brelmark/sfntimport/Parser.h"
#include "brelmark/style/Axes.h"
#include "brelmark/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace ot {

namespace {

using SubstitutionKey = std::pair<std::string, std::string>; // replaced glyph, substitute

bool lessAxisCondition(const AxisCondition &a, const AxisCondition &b)
{
    return a.axisIndex != b.axisIndex ? a.axisIndex < b.axisIndex : a.minimum < b.minimum;
}

// Bounds are kept to two decimals so that tags read back stably.
double roundedAxisValue(const bm::Axis &axis, double normalized)
{
    return std::round(axis.fromNormalized(normalized) * 100) / 100;
}

// None when a condition names an axis the font does not have: its region cannot be told.
std::optional<ConditionSet> axisValueConditions(const otl::FeatureVariation &variation, const bm::Axes &axes)
{
    ConditionSet set;
    for (const otl::FeatureVariation::Condition &c : variation.conditions) {
        if (c.axisIndex >= axes.axes.size())
            return std::nullopt;
        const bm::Axis &axis = axes.axes[c.axisIndex];
        set.push_back({c.axisIndex, roundedAxisValue(axis, c.minimum), roundedAxisValue(axis, c.maximum)});
    }
    return set;
}

std::map<SubstitutionKey, std::vector<ConditionSet>>
conditionSetsBySubstitution(const bm::Axes &axes, const std::vector<otl::FeatureVariation> &variations)
{
    std::map<SubstitutionKey, std::vector<ConditionSet>> result;
    for (const otl::FeatureVariation &variation : variations) {
        const std::optional<ConditionSet> set = axisValueConditions(variation, axes);
        if (!set)
            continue;
        for (const auto &[replaced, substitute] : variation.substitutions)
            result[{replaced, substitute}].push_back(*set);
    }
    return result;
}

// Bounds at the axis's own ends are left out: "wght" alone spans the whole axis.
std::string featureVariationConditionText(const AxisCondition &c, const bm::Axis &axis)
{
    std::string text;
    if (c.minimum > axis.minimum)
        text += bm::formatNumber(c.minimum) + '<';
    text += axis.type;
    if (c.maximum < axis.maximum)
        text += '<' + bm::formatNumber(c.maximum);
    return text;
}

std::string featureVariationRuleTag(const std::string &prefix, const ConditionSet &set, const bm::Axes &axes)
{
    std::string tag = prefix + '~';
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i > 0)
            tag += '&';
        tag += featureVariationConditionText(set[i], axes.axes[set[i].axisIndex]);
    }
    return tag;
}

// A substitute named after the replaced glyph (a.alt for a) leaves the replaced name out.
std::string featureVariationTagPrefix(const std::string &replaced, const std::string &substitute)
{
    const std::size_t dot = substitute.find('.');
    return dot != std::string::npos && substitute.compare(0, dot, replaced) == 0 ? std::string() : replaced;
}

} // namespace

bool lessConditionSet(const ConditionSet &a, const ConditionSet &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].axisIndex != b[i].axisIndex)
            return a[i].axisIndex < b[i].axisIndex;
        if (a[i].minimum != b[i].minimum)
            return a[i].minimum < b[i].minimum;
        if (a[i].maximum != b[i].maximum)
            return false;
    }
    return false;
}

void normalizeConditionSets(std::vector<ConditionSet> &sets)
{
    for (ConditionSet &set : sets)
        std::stable_sort(set.begin(), set.end(), lessAxisCondition);
    std::stable_sort(sets.begin(), sets.end(), lessConditionSet);
    std::vector<ConditionSet> merged;
    for (ConditionSet &set : sets) {
        if (!merged.empty()) {
            ConditionSet &last = merged.back();
            if (last.size() == 1 && set.size() == 1 && last[0].axisIndex == set[0].axisIndex &&
                set[0].minimum <= last[0].maximum) {
                last[0].maximum = std::max(last[0].maximum, set[0].maximum);
                continue;
            }
        }
        merged.push_back(std::move(set));
    }
    sets = std::move(merged);
}

bool Parser::storeFeatureVariationTags(bm::Font *font, const bm::Axes *axes,
                                       const std::vector<otl::FeatureVariation> *variations)
{
    if (!font || !axes || !variations)
        return false;
    for (auto &[key, sets] : conditionSetsBySubstitution(*axes, *variations)) {
        normalizeConditionSets(sets);
        const auto &[replaced, substitute] = key;
        bm::Glyph *substituteGlyph = font->findGlyph(substitute);
        if (!font->findGlyph(replaced) || !substituteGlyph)
            continue;
        const std::string prefix = featureVariationTagPrefix(replaced, substitute);
        for (const ConditionSet &set : sets)
            substituteGlyph->tags[featureVariationRuleTag(prefix, set, *axes)] = " ";
    }
    return true;
}

} // namespace ot
