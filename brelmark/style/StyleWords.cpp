#include "brelmark/style/StyleWords.h"

#include "brelmark/text/Strings.h"
#include "brelmark/text/TextLookups.h"

#include <array>

namespace bm {

namespace {

struct WidthWordForms {
    const char *plain;
    const char *monospaced;
};

constexpr std::array<WidthWordForms, 9> kWidthWordForms{{
    {"UltraCondensed", "Mono UltCond"},
    {"ExtraCondensed", "Mono ExtCond"},
    {"Condensed", "Mono Cond"},
    {"SemiCondensed", "Mono SemCond"},
    {"Normal", "Monospaced"},
    {"SemiExpanded", "Mono SemExp"},
    {"Expanded", "Mono Exp"},
    {"ExtraExpanded", "Mono ExtExp"},
    {"UltraExpanded", "Mono UltExp"},
}};

constexpr std::array<KeywordEntry, 12> kWeightWordClasses{{
    {"Thin", 100},
    {"ExtraLight", 200},
    {"Light", 300},
    {"Regular", 400},
    {"News", 450},
    {"Medium", 500},
    {"SemiBold", 600},
    {"Bold", 700},
    {"ExtraBold", 800},
    {"Heavy", 850},
    {"Black", 900},
    {"ExtraBlack", 950},
}};

// Compound words stand after their parts, so that a search from the end finds them first.
constexpr std::array<KeywordEntry, 41> kWeightRecognition{{
    {"Thin", 100},         {"Light", 300},       {"Regular", 400},      {"Normal", 400},
    {"Plain", 400},        {"Book", 400},        {"News", 450},         {"Medium", 500},
    {"Bold", 700},         {"Ultra", 800},       {"Black", 900},        {"Heavy", 900},
    {"Fat", 900},          {"Hairline", 100},    {"Fine", 100},         {"UltraThin", 100},
    {"Extralight", 200},   {"ExtraLight", 200},  {"UltraLight", 200},   {"SemiLight", 350},
    {"SemiBold", 600},     {"DemiBold", 600},    {"Demibold", 600},     {"Semibold", 600},
    {"ExtraBold", 800},    {"Extrabold", 800},   {"UltraBold", 800},    {"Ultrabold", 800},
    {"ExtraBlack", 950},   {"UltraBlack", 950},  {"Ultrablack", 950},   {"Ultra Thin", 100},
    {"Ultra Light", 200},  {"Extra Light", 200}, {"Semi Light", 350},   {"Demi Bold", 600},
    {"Semi Bold", 600},    {"Extra Bold", 800},  {"Ultra Bold", 800},   {"Extra Black", 950},
    {"Ultra Black", 950},
}};

constexpr std::array<KeywordEntry, 52> kWidthRecognition{{
    {"Compressed", 2},       {"Condensed", 3},        {"condensed", 3},        {"Narrow", 4},
    {"Normal", 5},           {"normal", 5},           {"Wide", 6},             {"Expanded", 7},
    {"Extended", 7},         {"expanded", 7},         {"Monospaced", 5},       {"UltraCondensed", 1},
    {"ExtraCondensed", 2},   {"SemiCondensed", 4},    {"SemiExpanded", 6},     {"ExtraExpanded", 8},
    {"UltraExpanded", 9},    {"Ultra-condensed", 1},  {"ultra-condensed", 1},  {"Extra-condensed", 2},
    {"extra-condensed", 2},  {"Extra-narrow", 3},     {"Semi-condensed", 4},   {"semi-condensed", 4},
    {"Semi-expanded", 6},    {"Semi-extended", 6},    {"semi-expanded", 6},    {"Extra-expanded", 8},
    {"Extra-extended", 8},   {"extra-expanded", 8},   {"Ultra-expanded", 9},   {"Ultra-extended", 9},
    {"ultra-expanded", 9},   {"Ultra Condensed", 1},  {"Ultra Compressed", 1}, {"Extra Condensed", 2},
    {"Extra Narrow", 3},     {"Semi Condensed", 4},   {"Semi Expanded", 6},    {"Semi Extended", 6},
    {"Extra Expanded", 8},   {"Extra Extended", 8},   {"Ultra Expanded", 9},   {"Ultra Extended", 9},
    {"Mono UltCond", 1},     {"Mono ExtCond", 2},     {"Mono Cond", 3},        {"Mono SemCond", 4},
    {"Mono SemExp", 6},      {"Mono Exp", 7},         {"Mono ExtExp", 8},      {"Mono UltExp", 9},
}};

constexpr std::array<KeywordEntry, 9> kSlopeRecognition{{
    {"Plain", 0},
    {"Upright", 0},
    {"Italic", -12},
    {"Cursive", -12},
    {"Kursiv", -12},
    {"Inclined", -12},
    {"Oblique", 12},
    {"Sloped", 12},
    {"Slanted", 12},
}};

template <std::size_t N>
bool styleWordValue(const std::array<KeywordEntry, N> &table, std::string_view word, std::int32_t &value)
{
    for (const KeywordEntry &entry : table) {
        if (equalsNoCase(entry.keyword, word)) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

} // namespace

std::string widthNameFromClass(std::uint32_t widthClass, bool monospaced)
{
    if (widthClass == 0)
        return kWidthWordForms[0].plain;
    if (widthClass > kWidthWordForms.size())
        return {};
    const WidthWordForms &forms = kWidthWordForms[widthClass - 1];
    return monospaced ? forms.monospaced : forms.plain;
}

std::string weightNameFromClass(std::uint32_t weightClass)
{
    if (weightClass <= 150)
        return kWeightWordClasses.front().keyword;
    // Each word owns the classes up to the midpoint with the next word.
    for (std::size_t i = 1; i + 1 < kWeightWordClasses.size(); ++i) {
        const auto upper =
            static_cast<std::uint32_t>((kWeightWordClasses[i].value + kWeightWordClasses[i + 1].value) / 2);
        if (weightClass <= upper)
            return kWeightWordClasses[i].keyword;
    }
    return kWeightWordClasses.back().keyword;
}

std::int64_t weightClassFromName(std::string_view name, std::int64_t &length, std::int32_t &value)
{
    return findKeyword(kWeightRecognition.data(), static_cast<int>(kWeightRecognition.size()), name, length,
                       value);
}

std::int64_t widthClassFromName(std::string_view name, std::int64_t &length, std::int32_t &value)
{
    return findKeyword(kWidthRecognition.data(), static_cast<int>(kWidthRecognition.size()), name, length, value);
}

std::int64_t slopeFromName(std::string_view name, std::int64_t &length, std::int32_t &value)
{
    return findKeyword(kSlopeRecognition.data(), static_cast<int>(kSlopeRecognition.size()), name, length, value);
}

bool weightClassOfWord(std::string_view word, std::int32_t &value)
{
    return styleWordValue(kWeightRecognition, word, value);
}

bool widthClassOfWord(std::string_view word, std::int32_t &value)
{
    return styleWordValue(kWidthRecognition, word, value);
}

bool slopeOfWord(std::string_view word, std::int32_t &value) { return styleWordValue(kSlopeRecognition, word, value); }

} // namespace bm
