#include "brelmark/names/NameTable.h"

#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/names/HexDigits.h"
#include "brelmark/names/NameTableLine.h"

#include <algorithm>
#include <fstream>
#include <istream>

namespace bm {

namespace {

constexpr std::string_view nameTableHeader = "%%MORVANE NAMETABLE";

std::int32_t uniDigitsValue(std::string_view digits)
{
    std::int32_t value = 0;
    for (char c : digits)
        value = value * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return value;
}

// prefix followed by the hexadecimal digits of value, at least minDigits of them;
// built in place since value-to-name lookups fall back to it often.
std::string uniPrefixedHex(const char *prefix, std::size_t prefixLength, std::uint32_t value, int minDigits,
                        bool upper)
{
    const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    int count = 1;
    while (count < 8 && (value >> (4 * count)) != 0)
        ++count;
    count = std::max(count, minDigits);
    char buffer[16];
    std::copy(prefix, prefix + prefixLength, buffer);
    for (int i = 0; i < count; ++i)
        buffer[prefixLength + static_cast<std::size_t>(i)] = digits[(value >> (4 * (count - 1 - i))) & 0xF];
    return std::string(buffer, prefixLength + static_cast<std::size_t>(count));
}

} // namespace

NameTable::NameTable() : bmpIndex_(std::make_unique<std::array<Position, 0x10000>>())
{
    bmpIndex_->fill(0);
}

NameTable::~NameTable() = default;

NameTable &NameTable::global()
{
    static NameTable table;
    return table;
}

void NameTable::clear()
{
    bmpIndex_->fill(0);
    supplementaryIndex_.clear();
    entries_.clear();
    byUnicode_.clear();
}

bool NameTable::load(std::istream &in)
{
    clear();
    std::string line;
    if (!in.good() || !std::getline(in, line) || line.compare(0, nameTableHeader.size(), nameTableHeader) != 0)
        return false;

    entries_.reserve(6000);
    while (std::getline(in, line)) {
        Entry entry;
        if (!parseNameTableLine(line, entry))
            continue;
        if (entries_.size() == entries_.capacity())
            entries_.reserve(entries_.size() + std::max<std::size_t>(entries_.size() / 2, 128));
        entries_.push_back(std::move(entry));
    }
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry &a, const Entry &b) { return a.name < b.name; });
    buildIndexes();
    return true;
}

void NameTable::buildIndexes()
{
    Position position = 0;
    for (const Entry &entry : entries_) {
        ++position;
        const auto value = static_cast<std::uint32_t>(entry.unicode);
        if (!entry.secondary) {
            if (value < 0x10000)
                (*bmpIndex_)[value] = position;
            else
                supplementaryIndex_[value] = position;
        }
        if (entry.unicode != 0)
            byUnicode_.emplace(entry.unicode, position);
    }
}

const NameTable::Entry *NameTable::entryAt(Position position) const
{
    return position > 0 && position <= entries_.size() ? &entries_[position - 1] : nullptr;
}

std::int32_t NameTable::unicodeForName(std::string_view name) const
{
    if (name.empty() || entries_.empty())
        return -1;
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                                     [](const Entry &e, std::string_view key) { return e.name < key; });
    if (it != entries_.end() && it->name == name)
        return it->unicode;
    return valueOfHexName(name);
}

// "uniXXXX" (exactly four digits) or "u" with one to six digits up to 0x10FFFF.
std::int32_t NameTable::valueOfHexName(std::string_view name)
{
    if (name.empty() || name[0] != 'u')
        return -1;
    if (name.size() > 3 && name.compare(0, 3, "uni") == 0) {
        const std::string_view digits = name.substr(3);
        return digits.size() == 4 && allHexDigitBytes(digits) ? uniDigitsValue(digits) : -1;
    }
    const std::string_view digits = name.substr(1);
    if (digits.empty() || digits.size() > 6 || !allHexDigitBytes(digits))
        return -1;
    const std::int32_t value = uniDigitsValue(digits);
    return value <= 0x10FFFF ? value : -1;
}

std::uint32_t NameTable::indexForUnicode(std::uint32_t value) const
{
    if (isNoUnicode(value))
        return 0;
    if (value < 0x10000)
        return (*bmpIndex_)[value];
    const auto it = supplementaryIndex_.find(value);
    return it == supplementaryIndex_.end() ? 0 : it->second;
}

std::string NameTable::nameForUnicode(std::uint32_t value) const
{
    if (const Entry *entry = entryAt(indexForUnicode(value)))
        return entry->name;
    return uniName(value, true);
}

std::string NameTable::uniName(std::uint32_t value, bool upper)
{
    if (value < 0x10000)
        return uniPrefixedHex("uni", 3, value, 4, upper);
    return uniPrefixedHex("u", 1, value, 1, upper);
}

bool NameTable::isUniName(std::string_view name)
{
    if (name.compare(0, 3, "uni") == 0)
        return name.size() > 3 && allHexDigitBytes(name.substr(3));
    return name.size() >= 5 && name[0] == 'u' && allHexDigitBytes(name.substr(1));
}

bool NameTable::easyCompare(std::string_view a, std::string_view b) const
{
    if (a == b)
        return true;
    if (a.empty() || b.empty())
        return false;
    const std::int32_t value = unicodeForName(a);
    return value != -1 && unicodeForName(b) == value;
}

void NameTable::appendUniNames(std::uint32_t value, std::vector<std::string> &names)
{
    names.push_back(uniName(value, true));
    std::string lower = uniName(value, false);
    if (lower != names.back())
        names.push_back(std::move(lower));
}

int NameTable::getAlternativeNames(std::string_view name, std::vector<std::string> &names,
                                   std::string *suffix) const
{
    names.clear();
    if (suffix)
        suffix->clear();
    if (name.empty())
        return 0;

    std::int32_t value = unicodeForName(name);
    if (isNoUnicode(static_cast<std::uint32_t>(value))) {
        const std::size_t dot = name.find('.');
        if (dot != std::string_view::npos) {
            value = unicodeForName(name.substr(0, dot));
            if (suffix)
                suffix->assign(name.substr(dot));
        }
        if (isNoUnicode(static_cast<std::uint32_t>(value)))
            return 0;
    }

    bool hexSeen = false;
    const auto range = byUnicode_.equal_range(value);
    for (auto it = range.first; it != range.second; ++it) {
        const Entry &entry = entries_[it->second - 1];
        if (entry.name == name)
            continue;
        if (!isUniName(entry.name)) {
            names.push_back(entry.name);
            continue;
        }
        hexSeen = true;
        const std::int32_t hexValueOfEntry = unicodeForName(entry.name);
        if (isNoUnicode(static_cast<std::uint32_t>(hexValueOfEntry)))
            names.push_back(entry.name);
        else
            appendUniNames(static_cast<std::uint32_t>(hexValueOfEntry), names);
    }
    if (!hexSeen)
        appendUniNames(static_cast<std::uint32_t>(value), names);
    return static_cast<int>(names.size());
}

int NameTable::alternativesForUnicode(std::uint32_t value, std::vector<std::string> &names) const
{
    names.clear();
    if (isNoUnicode(value))
        return 0;
    bool hexSeen = false;
    const auto range = byUnicode_.equal_range(static_cast<std::int32_t>(value));
    for (auto it = range.first; it != range.second; ++it) {
        const Entry &entry = entries_[it->second - 1];
        hexSeen = hexSeen || isUniName(entry.name);
        names.push_back(entry.name);
    }
    if (!hexSeen)
        names.push_back(uniName(value, true));
    return static_cast<int>(names.size());
}

bool loadGlobalNameTable(const std::string &path, const std::string &fallbackPath)
{
    std::ifstream in;
    return openFileStream(in, fileReadable(path) ? path : fallbackPath) && NameTable::global().load(in);
}

} // namespace bm
