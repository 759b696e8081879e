#include "brelmark/font/StyleNames.h"

#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/style/FontNaming.h"
#include "brelmark/style/NameIdKeys.h"
#include "brelmark/style/StyleWords.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace bm {

void StyleNames::reset()
{
    for (std::string *text : {&tfn, &tsn, &sgn, &sln, &ffn, &psn, &msn, &mrn, &slope, &weight, &width, &other})
        text->clear();
    version = "Version 1.000";
    versionMajor = 1;
    versionMinor = 0;
    translated.clear();
    dict.clear();
}

std::string StyleNames::dictValue(const std::string &key) const
{
    if (key.empty())
        return {};
    const auto found = dict.find(key);
    return found == dict.end() ? std::string() : found->second;
}

std::string StyleNames::nameById(std::uint32_t nameId) const { return dictValue(nameIdKey(nameId)); }

std::string StyleNames::versionString() const
{
    char text[48];
    std::snprintf(text, sizeof text, "Version %d.%03d", versionMajor, versionMinor);
    return text;
}

void StyleNames::storeNamesInDictionary()
{
    dict["pref_subfamily"] = tsn;
    dict["pref_family"] = tfn;
    dict["compatible"] = mrn;
    dict["family"] = sgn;
    dict["subfamily"] = sln;
}

void StyleNames::setOtherFromName(const std::string &name)
{
    if (name.empty())
        return;
    other.clear();
    for (char c : FontNaming::stripStyleWords(name))
        if (std::isalpha(static_cast<unsigned char>(c)))
            other += c;
}

double StyleNames::setWidthFromName(const std::string &name, std::uint8_t monospaced)
{
    width = "Normal";
    const std::int32_t widthClass = FontNaming::splitStyleWords(name, monospaced);
    if (widthClass != 0)
        width = widthNameFromClass(static_cast<std::uint32_t>(widthClass), monospaced != 0);
    return widthClass;
}

double StyleNames::setWeightFromName(const std::string &name)
{
    weight = "Regular";
    std::int64_t length = 0;
    std::int32_t weightClass = 0;
    if (weightClassFromName(name, length, weightClass) < 0)
        return 0;
    weight = weightNameFromClass(static_cast<std::uint32_t>(weightClass));
    return weightClass;
}

void StyleNames::transferTo(Transfer &pen) const
{
    const std::pair<int, const std::string *> fixed[] = {
        {0, &tfn}, {1, &tsn}, {2, &sgn}, {3, &sln}, {4, &ffn}, {5, &psn},
        {7, &msn}, {8, &mrn}, {10, &weight}, {9, &width}, {11, &slope}, {12, &other}};
    for (const auto &entry : fixed)
        if (!entry.second->empty())
            pen.styleNameAt(entry.first, *entry.second);
    for (const auto &entry : dict)
        pen.styleName(entry.first, entry.second);
    for (const auto &entry : translated)
        pen.translatedName(entry.first, entry.second.text, entry.second.code);
}

} // namespace bm
