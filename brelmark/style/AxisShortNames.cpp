#include "brelmark/style/Axes.h"

#include "brelmark/text/TextPieces.h"

#include <array>
#include <utility>

namespace bm {

namespace {

using WellKnownAxisName = std::pair<std::string_view, std::string_view>;
constexpr std::array<WellKnownAxisName, 8> kWellKnownAxisNames{{
    {"width", "wd"},
    {"\xE5\xB9\x85", "wd"}, // 幅
    {"weight", "wt"},
    {"\xE3\x82\xA6\xE3\x82\xA8\xE3\x82\xA4\xE3\x83\x88", "wt"}, // ウエイト
    {"optical", "op"},
    {"slant", "sl"},
    {"italic", "it"},
    {"serif", "sr"},
}};

std::string firstShortAxisCandidate(const std::string &lowerName, std::string_view prefix)
{
    if (!prefix.empty())
        return firstCodePoints(prefix, 2, false);
    for (const auto &[full, brief] : kWellKnownAxisNames)
        if (lowerName == full)
            return std::string(brief);
    return firstCodePoints(lowerName, 2, false);
}

// The name's printable ASCII characters.
std::string printableAxisLetters(const std::string &name)
{
    std::string letters;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 32 && byte < 128)
            letters += c;
    }
    return letters;
}

} // namespace

std::string Axis::shortNameIn(Axes &axes) const
{
    return shortName.empty() ? axes.shortAxisName(*this, {}) : shortName;
}

std::string Axes::shortAxisName(const Axis &axis, std::string_view prefix)
{
    const std::string lowerName = firstCodePoints(axis.name, -1, true);
    if (lowerName.size() <= 2)
        return lowerName;
    if (const auto known = shortNameByFullName.find(lowerName); known != shortNameByFullName.end())
        return known->second;
    std::string candidate = firstShortAxisCandidate(lowerName, prefix);
    // Pairs of the name's letters, first with each letter, then second with each, ...
    const std::string letters = printableAxisLetters(lowerName);
    std::size_t a = 0;
    std::size_t b = 1;
    while (fullNameByShortName.count(candidate) && b < letters.size()) {
        candidate = twoCharText(letters[a], letters[b]);
        if (++b == letters.size()) {
            b = 0;
            if (++a == letters.size())
                break;
        }
    }
    shortNameByFullName[lowerName] = candidate;
    fullNameByShortName[candidate] = lowerName;
    return candidate;
}

} // namespace bm
