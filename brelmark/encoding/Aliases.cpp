#include "brelmark/encoding/Encodings.h"

#include "brelmark/files/TextLines.h"
#include "brelmark/names/NameAtoms.h"
#include "brelmark/names/NameTable.h"
#include "brelmark/names/SuffixGroups.h"

#include <algorithm>
#include <cstdio>
#include <istream>

namespace bm {

namespace {

bool isAliasSeparator(char c)
{
    switch (c) {
    case '+': case '_': case '^': case '~': case '<': case '>': case '|': case ' ': case '\t':
        return true;
    default:
        return false;
    }
}

bool isAliasLineSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view nextAliasLineToken(std::string_view line, std::size_t &pos)
{
    while (pos < line.size() && isAliasLineSeparator(line[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !isAliasLineSeparator(line[pos]))
        ++pos;
    return line.substr(start, pos - start);
}

} // namespace

void splitAliasText(std::string_view aliasText, std::vector<std::string> &names)
{
    names.clear();
    std::size_t pos = 0;
    for (;;) {
        while (pos < aliasText.size() && isAliasSeparator(aliasText[pos]))
            ++pos;
        if (pos == aliasText.size())
            return;
        const std::size_t start = pos;
        while (pos < aliasText.size() && !isAliasSeparator(aliasText[pos]))
            ++pos;
        names.emplace_back(aliasText.substr(start, pos - start));
    }
}

bool Encodings::loadAliases(std::istream &in)
{
    if (!aliases.empty() || !in.good())
        return false;
    std::string line;
    if (readBoundedLine(in, line, kMaxAliasLineLength) != BoundedLine::complete ||
        line.compare(0, 17, "%%MORVANE ALIASES") != 0)
        return false;
    aliases.reserve(512);
    for (;;) {
        const BoundedLine read = readBoundedLine(in, line, kMaxAliasLineLength);
        if (read == BoundedLine::end)
            break;
        if (read == BoundedLine::complete)
            readAliasLine(line.c_str());
    }
    indexAliases();
    return true;
}

void Encodings::readAliasLine(std::string_view line)
{
    if (line.empty() || line.front() == '%')
        return;
    std::size_t pos = 0;
    const std::string_view name = nextAliasLineToken(line, pos);
    const std::string_view aliasText = nextAliasLineToken(line, pos);
    if (aliasText.empty())
        return;
    aliases.push_back({std::string(name), NameAtoms::instance().atomFor(name), std::string(aliasText)});
}

void Encodings::indexAliases()
{
    aliasByAtom.clear();
    entriesByAlias.clear();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < aliases.size(); ++i) {
        const auto position = static_cast<std::int32_t>(i);
        aliasByAtom[aliases[i].atom] = position;
        splitAliasText(aliases[i].aliasText, names);
        for (const std::string &name : names)
            entriesByAlias[NameAtoms::instance().atomFor(name)].insert(position);
    }
}

std::set<std::int32_t> Encodings::alternativeAtoms(std::string_view glyphName) const
{
    std::vector<std::string> names;
    std::string suffix;
    std::set<std::int32_t> atoms;
    if (NameTable::global().getAlternativeNames(glyphName, names, &suffix) == 0)
        return atoms;
    const SuffixGroup *group = findSuffixGroup(suffix);
    for (const std::string &name : names) {
        if (!group) {
            atoms.insert(NameAtoms::instance().atomFor(name + suffix));
            continue;
        }
        for (std::string_view groupSuffix : *group)
            atoms.insert(NameAtoms::instance().atomFor(name + std::string(groupSuffix)));
    }
    return atoms;
}

int Encodings::findAlias(std::string_view glyphName, int from, bool useAlternatives) const
{
    const std::int32_t atom = NameAtoms::instance().atomFor(glyphName);
    const std::set<std::int32_t> candidates = useAlternatives ? alternativeAtoms(glyphName) : std::set<std::int32_t>();
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < aliases.size(); ++i) {
        const AliasEntry &entry = aliases[i];
        if (entry.atom == atom) {
            if (entry.name != glyphName)
                std::puts("name id mismatch");
            return static_cast<int>(i);
        }
        if (candidates.count(entry.atom))
            return static_cast<int>(i);
    }
    return -1;
}

std::string Encodings::aliasOwner(std::string_view aliasText) const
{
    for (const AliasEntry &entry : aliases) {
        if (entry.aliasText == aliasText)
            return entry.name;
    }
    return {};
}

} // namespace bm
