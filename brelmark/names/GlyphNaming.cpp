#include "brelmark/names/GlyphNaming.h"

#include "brelmark/names/HexDigits.h"
#include "brelmark/names/NameTable.h"
#include "brelmark/text/Strings.h"
#include "brelmark/text/Utf.h"

#include <algorithm>

namespace bm {

namespace {

// Longest ligature name made of renamed parts that is used.
constexpr std::size_t maxJoinedLigatureName = 63;

bool isUniSequencePart(const std::string &part)
{
    return part.size() > 3 && part.compare(0, 3, "uni") == 0
           && allHexDigitBytes(std::string_view(part).substr(3));
}

bool isTypedAsciiLetter(std::uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::string makeUniqueGlyphName(const std::set<std::string> &names, const std::string &name,
                                std::uint32_t &counter)
{
    if (names.count(name) == 0)
        return name;
    std::string base = name;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos
        && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                       [](char c) { return c >= '0' && c <= '9'; }))
        base.erase(dot);
    for (;;) {
        std::string candidate = base + "." + std::to_string(counter++);
        if (names.count(candidate) == 0)
            return candidate;
    }
}

int decodeUtf8(std::string_view text, std::vector<std::uint32_t> &codePoints)
{
    codePoints.clear();
    if (text.empty())
        return 0;
    codePoints.resize(text.size());
    auto source = reinterpret_cast<const std::uint8_t *>(text.data());
    std::uint32_t *target = codePoints.data();
    const UtfResult result
        = convertUtf8ToUtf32(source, source + text.size(), target, target + codePoints.size(), utfStrict);
    if (result != utfOk) {
        codePoints.clear();
        return 0;
    }
    codePoints.resize(static_cast<std::size_t>(target - codePoints.data()));
    return static_cast<int>(codePoints.size());
}

int splitAtUnderscores(std::string_view name, std::vector<std::string> &parts)
{
    parts.clear();
    if (name.empty())
        return 0;
    if (name.size() <= 2 || name.find('_') == std::string_view::npos) {
        parts.emplace_back(name);
        return 1;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t body = std::min(name.find_first_not_of('_', start), name.size());
        const std::size_t end = name.find('_', body);
        if (end == std::string_view::npos) {
            parts.emplace_back(name.substr(start));
            break;
        }
        parts.emplace_back(name.substr(start, end - start));
        start = end + 1;
    }
    return static_cast<int>(parts.size());
}

std::string appendSuffix(std::string_view name, std::string_view suffix)
{
    std::string out(name);
    if (name.find('.') == std::string_view::npos)
        out += suffix;
    return out;
}

std::string NameTable::nameForUnicodeWithMode(std::uint32_t value, NamingMode mode, bool fallback) const
{
    if (isNoUnicode(value))
        return {};
    if (mode == NamingMode::UniUpper || mode == NamingMode::UniLower)
        return uniName(value, mode == NamingMode::UniUpper);
    if (mode == NamingMode::Production)
        return nameForUnicode(value);

    const Entry *friendly = nullptr;
    const Entry *production = nullptr;
    const auto range = byUnicode_.equal_range(static_cast<std::int32_t>(value));
    for (auto it = range.first; it != range.second; ++it) {
        const Entry &entry = entries_[it->second - 1];
        if (entry.friendly) {
            if (mode == NamingMode::Friendly)
                return entry.name;
            friendly = &entry;
        } else if (entry.alternative) {
            if (mode == NamingMode::Alternative)
                return entry.name;
        } else if (!entry.secondary) {
            production = &entry;
        }
    }
    if (mode == NamingMode::Alternative && friendly)
        return friendly->name;
    if (production)
        return production->name;
    return fallback ? uniName(value, true) : std::string();
}

std::string NameTable::glyphName(std::string_view name, std::uint32_t value, NamingMode mode,
                                 bool fallback) const
{
    if (mode == NamingMode::Keep)
        return name.empty() ? nameForUnicode(value) : std::string(name);

    const std::size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view suffix = dot == std::string_view::npos ? std::string_view() : name.substr(dot);

    bool restoreSuffix = false;
    if (isNoUnicode(value)) {
        if (name.empty())
            return {};
        value = static_cast<std::uint32_t>(unicodeForName(name));
        if (isNoUnicode(value)) {
            value = static_cast<std::uint32_t>(unicodeForName(base));
            restoreSuffix = true;
        }
    }
    if (!isNoUnicode(value)) {
        std::string renamed = nameForUnicodeWithMode(value, mode, fallback);
        if (!renamed.empty())
            return restoreSuffix ? renamed.append(suffix) : renamed;
    }
    return renameByParts(name, base, suffix, mode, fallback);
}

// Renames each ligature part (or each 4-digit value of a "uni" sequence) of base.
std::string NameTable::renameByParts(std::string_view name, std::string_view base, std::string_view suffix,
                                     NamingMode mode, bool fallback) const
{
    std::vector<std::string> parts;
    const bool uniSequence = base.compare(0, 3, "uni") == 0 && isUniName(base)
                             && base.find('_') == std::string_view::npos;
    if (uniSequence && (base.size() - 3) % 4 == 0) {
        for (std::size_t i = 3; i < base.size(); i += 4)
            parts.push_back("uni" + std::string(base.substr(i, 4)));
    } else if (uniSequence) {
        parts.emplace_back(base);
    } else {
        splitAtUnderscores(base, parts);
    }
    if (parts.empty())
        return std::string(name);

    for (std::string &part : parts) {
        std::string renamed
            = nameForUnicodeWithMode(static_cast<std::uint32_t>(unicodeForName(part)), mode, fallback);
        if (!renamed.empty())
            part = std::move(renamed);
    }

    std::string joined;
    if (std::all_of(parts.begin(), parts.end(), isUniSequencePart)) {
        joined = "uni";
        for (const std::string &part : parts)
            joined.append(part, 3);
        return appendSuffix(joined, suffix);
    }
    joined = join(parts, "_");
    if (joined.size() > maxJoinedLigatureName)
        return std::string(name);
    return appendSuffix(joined, suffix);
}

std::string NameTable::nameForCharacter(std::string_view text, NamingMode mode, bool keepDigits) const
{
    std::vector<std::uint32_t> codePoints;
    if (decodeUtf8(text, codePoints) != 1)
        return std::string(text);
    const std::uint32_t c = codePoints.front();
    const bool keep = isTypedAsciiLetter(c) || (keepDigits && c >= '0' && c <= '9')
                      || (keepWildcards && (c == '?' || c == '*'));
    return keep ? std::string(text) : glyphName({}, c, mode, true);
}

std::string NameTable::nameForCharacterWithSuffix(std::string_view text, NamingMode mode, bool keepDigits) const
{
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        return nameForCharacter(text, mode, keepDigits);
    return nameForCharacter(text.substr(0, dot), mode, keepDigits).append(text.substr(dot));
}

std::string NameTable::nameForTypedText(std::string_view text, NamingMode mode) const
{
    if (text.empty())
        return {};
    std::string out;
    std::size_t start = 0;
    bool first = true;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != '_' || text[i - 1] == '_' || text[i + 1] == '_')
            continue;
        out += nameForCharacterWithSuffix(text.substr(start, i - start), mode, !first);
        out += '_';
        first = false;
        start = i + 1;
    }
    out += nameForCharacterWithSuffix(text.substr(start), mode, !first);
    return out;
}

} // namespace bm
