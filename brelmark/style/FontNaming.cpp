#include "brelmark/style/FontNaming.h"

#include "brelmark/style/StyleWords.h"
#include "brelmark/text/Strings.h"
#include "brelmark/text/Utf.h"

#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace bm {

namespace {

void appendNamePart(std::string &name, std::string_view part)
{
    if (part.empty())
        return;
    if (!name.empty())
        name += ' ';
    name += part;
}

std::string joinNameParts(std::initializer_list<std::string_view> parts)
{
    std::string name;
    for (const std::string_view part : parts)
        appendNamePart(name, part);
    return name;
}

// The word unless it spells the default, which style names leave out.
std::string_view unlessDefaultWord(const std::string &word, std::string_view defaultWord)
{
    return equalsNoCase(word, defaultWord) ? std::string_view() : std::string_view(word);
}

std::string cutName(std::string name, std::size_t maxLength)
{
    if (name.size() > maxLength)
        name.resize(maxLength);
    return name;
}

bool isPostScriptNameCharacter(std::uint32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The first character of the code point's decomposition (canonical or compatibility);
// 0 when it has none.
std::uint32_t decompositionBase(std::uint32_t c)
{
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2 *decomposition = unorm2_getNFKDInstance(&error);
    UChar mapping[32];
    const std::int32_t length =
        U_SUCCESS(error) ? unorm2_getRawDecomposition(decomposition, static_cast<UChar32>(c), mapping, 32, &error) : 0;
    if (U_FAILURE(error) || length <= 0)
        return 0;
    std::int32_t i = 0;
    UChar32 first = 0;
    U16_NEXT(mapping, i, length, first);
    return static_cast<std::uint32_t>(first);
}

// Letters and digits of the text; other characters give their base letter where they
// have one.
std::string postScriptCharacters(const std::string &text)
{
    std::vector<std::uint32_t> codePoints(text.size());
    const auto *source = reinterpret_cast<const std::uint8_t *>(text.data());
    std::uint32_t *target = codePoints.data();
    if (convertUtf8ToUtf32(source, source + text.size(), target, target + codePoints.size(), utfStrict) != utfOk)
        throw std::range_error("bad conversion");
    codePoints.resize(static_cast<std::size_t>(target - codePoints.data()));
    std::string kept;
    for (std::uint32_t c : codePoints) {
        if (!isPostScriptNameCharacter(c))
            c = decompositionBase(c);
        if (isPostScriptNameCharacter(c))
            kept += static_cast<char>(c);
    }
    return kept;
}

using StyleWordFinder = std::int64_t (*)(std::string_view, std::int64_t &, std::int32_t &);

// Cuts the first word the finder recognises out of the name.
void removeStyleWord(std::string &name, StyleWordFinder find)
{
    std::int64_t length = 0;
    std::int32_t value = 0;
    const std::int64_t position = find(name, length, value);
    if (position >= 0)
        name.erase(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
}

} // namespace

FontNaming::FontNaming() { normalise(); }

void FontNaming::normalise()
{
    std::int32_t value = 0;
    if (!weightClassOfWord(weightWord, value))
        weightWord = weightName();
    if (!widthClassOfWord(widthWord, value))
        widthWord = widthName();
    if (!slopeOfWord(slopeWord, value))
        slopeWord = slopeName();
    if (weightClassOfWord(otherWords, value) || widthClassOfWord(otherWords, value) || slopeOfWord(otherWords, value))
        otherWords.clear();
}

std::string FontNaming::weightName() const
{
    if (std::isnan(weight) || weight < 0)
        return "Regular";
    return weightNameFromClass(static_cast<std::uint32_t>(std::fmin(weight, 1000.0)));
}

std::string FontNaming::widthName() const
{
    if (width == 0)
        return monospaced ? "Monospaced" : "Normal";
    if (width > 9)
        return monospaced ? "Mono UltExp" : "UltraExpanded";
    // The class c with c - 0.5 < width <= c + 0.5.
    if (!(width > 0.5))
        return "Normal";
    return widthNameFromClass(static_cast<std::uint32_t>(std::ceil(width - 0.5)), false);
}

std::string FontNaming::slopeName() const { return flags & 1 ? "Italic" : "Plain"; }

std::string FontNaming::styleName(std::size_t maxLength)
{
    if (widthWord.empty())
        widthWord = widthName();
    if (weightWord.empty())
        weightWord = weightName();
    if (slopeWord.empty())
        slopeWord = slopeName();
    const std::string_view weightPart = unlessDefaultWord(weightWord, "Regular");
    const std::string_view widthPart = unlessDefaultWord(widthWord, "Normal");
    const std::string_view slopePart = unlessDefaultWord(slopeWord, "Plain");
    std::string name = joinNameParts({weightPart, widthPart, slopePart, otherWords});
    if (name.size() > maxLength)
        name = joinNameParts({weightPart, widthPart, slopePart});
    return name.empty() ? "Regular" : name;
}

std::string FontNaming::familyName(std::size_t, bool withSlope) const
{
    std::string name = family;
    std::int32_t value = 0;
    if (weightClassOfWord(weightWord, value) && value != 400 && value != 700)
        appendNamePart(name, weightWord);
    if (widthClassOfWord(widthWord, value) && value != 5)
        appendNamePart(name, widthWord);
    if (withSlope && slopeOfWord(slopeWord, value) && value != 0)
        appendNamePart(name, slopeWord);
    appendNamePart(name, otherWords);
    return name;
}

std::string FontNaming::fullName(std::size_t maxLength) const
{
    return cutName(joinNameParts({family, style}), maxLength);
}

std::string FontNaming::postscriptName(std::size_t maxLength) const
{
    const std::string familyPart = postScriptCharacters(family);
    const std::string stylePart = postScriptCharacters(style);
    return cutName(stylePart.empty() ? familyPart : familyPart + "-" + stylePart, maxLength);
}

std::string FontNaming::stripStyleWords(std::string_view name)
{
    std::string rest(name);
    for (const StyleWordFinder find : {&weightClassFromName, &widthClassFromName, &slopeFromName}) {
        removeStyleWord(rest, find);
        if (rest.empty())
            return rest;
    }
    if (rest.size() < 2)
        return {};
    const std::size_t first = rest.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return rest.substr(first, rest.find_last_not_of(' ') - first + 1);
}

std::int32_t FontNaming::splitStyleWords(std::string_view name, std::uint8_t &monospaced)
{
    std::string rest(name);
    removeStyleWord(rest, &weightClassFromName);
    std::int64_t length = 0;
    std::int32_t widthClass = 0;
    const std::int64_t position = rest.empty() ? -1 : widthClassFromName(rest, length, widthClass);
    if (position < 0)
        return 0;
    // The monospaced width words are "Monospaced" and the "Mono ..." forms.
    monospaced = rest.compare(static_cast<std::size_t>(position), 4, "Mono") == 0;
    return widthClass;
}

} // namespace bm
