#include "brelmark/builder/Builder.h"

#include "brelmark/font/Style.h"

#include <array>

namespace bm {

namespace {

// styleNameAt indices 0 to 12; 6 names nothing and is dropped.
const std::array<std::string StyleNames::*, 13> kBuilderNameFields{
    &StyleNames::tfn, &StyleNames::tsn, &StyleNames::sgn,   &StyleNames::sln,   &StyleNames::ffn,
    &StyleNames::psn, nullptr,          &StyleNames::msn,   &StyleNames::mrn,   &StyleNames::width,
    &StyleNames::weight, &StyleNames::slope, &StyleNames::other};

// styleNameAt indices 13 to 26 store under these dictionary keys.
const std::array<const char *, 14> kBuilderNameDictKeys{
    "version",      "creation_date", "description", "uid",       "script",
    "vendor_code",  "manufacturer",  "designer",    "trademark", "copyright",
    "license",      "url_vendor",    "url_designer", "url_license"};

const std::array<double Metrics::*, 13> kBuilderMetricFields{
    &Metrics::upm,         &Metrics::ascender,   &Metrics::descender,     &Metrics::lineGap,
    &Metrics::safeTop,     &Metrics::safeBottom, &Metrics::xHeight,       &Metrics::capsHeight,
    &Metrics::italicAngle, &Metrics::weight,     &Metrics::width,         &Metrics::underlinePosition,
    &Metrics::underlineThickness};

const std::array<bool StyleFlagBlock::*, 3> kBuilderFlagFields{
    &StyleFlagBlock::bold, &StyleFlagBlock::italic, &StyleFlagBlock::monospaced};

// The index of key in keys, or -1.
int builderKeyIndex(const std::map<std::string, int> &keys, const std::string &key)
{
    const auto it = keys.find(key);
    return it == keys.end() ? -1 : it->second;
}

} // namespace

void Builder::translatedName(const std::string &key, const std::string &text, int code)
{
    if (!currentStyle)
        return;
    TranslatedName entry;
    entry.code = code;
    entry.text = text;
    currentStyle->names.translated.emplace(key, entry);
}

void Builder::styleName(const std::string &key, const std::string &value)
{
    if (!currentStyle)
        return;
    const int index = builderKeyIndex(nameKeys, key);
    if (index >= 0)
        styleNameAt(index, value);
    else
        currentStyle->names.dict[key] = value;
}

void Builder::styleNameAt(int index, const std::string &value)
{
    if (!currentStyle || index < 0)
        return;
    const std::size_t i = std::size_t(index);
    if (i < kBuilderNameFields.size()) {
        if (kBuilderNameFields[i])
            currentStyle->names.*kBuilderNameFields[i] = value;
        return;
    }
    const std::size_t dictIndex = i - kBuilderNameFields.size();
    if (dictIndex < kBuilderNameDictKeys.size())
        currentStyle->names.dict[kBuilderNameDictKeys[dictIndex]] = value;
}

void Builder::styleMetric(const std::string &key, double value)
{
    if (!currentStyle)
        return;
    const int index = builderKeyIndex(metricKeys, key);
    if (index >= 0)
        styleMetricAt(index, value);
    else
        currentStyle->metrics.dict[key] = value;
}

void Builder::styleMetricAt(int index, double value)
{
    if (currentStyle && index >= 0 && std::size_t(index) < kBuilderMetricFields.size())
        currentStyle->metrics.*kBuilderMetricFields[std::size_t(index)] = value;
}

void Builder::styleFlag(const std::string &key, bool value)
{
    if (!currentStyle)
        return;
    const int index = builderKeyIndex(flagKeys, key);
    if (index >= 0)
        styleFlagAt(index, value);
    else
        currentStyle->flags.flags[key] = value;
}

void Builder::styleFlagAt(int index, bool value)
{
    if (currentStyle && index >= 0 && std::size_t(index) < kBuilderFlagFields.size())
        currentStyle->flags.*kBuilderFlagFields[std::size_t(index)] = value;
}

} // namespace bm
