#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

// How a glyph gets its name from a Unicode value. Values outside 0..5 are
// allowed and name by production name only (see nameForUnicodeWithMode).
enum class NamingMode : std::int32_t {
    Keep = 0,
    Friendly = 1,
    Alternative = 2,
    Production = 3,
    UniUpper = 4,
    UniLower = 5,
};

// The process-wide dictionary between glyph names and Unicode values, filled
// from a name-table file ("%%MORVANE NAMETABLE" header).
class NameTable {
public:
    struct Entry {
        std::string name;          // without its marker character
        std::int32_t unicode = 0;  // never negative; 0 is found by name only
        bool secondary = false;    // marked "!", ">" or "<"
        bool friendly = false;     // marked ">"
        bool alternative = false;  // marked "<"
    };

    NameTable();
    ~NameTable();
    NameTable(const NameTable &) = delete;
    NameTable &operator=(const NameTable &) = delete;

    static NameTable &global();

    // Replaces the content with the table read from the stream; false (and an
    // empty table) when the stream is bad or the header is missing.
    bool load(std::istream &in);
    bool loaded() const { return !entries_.empty(); }
    // Sorted by name; positions elsewhere are 1-based indexes into this list.
    const std::vector<Entry> &entries() const { return entries_; }

    // -1 when neither the table nor a "uniXXXX" / "uXXXX" spelling gives a value.
    std::int32_t unicodeForName(std::string_view name) const;
    // The production name of the value, else its hexadecimal form.
    std::string nameForUnicode(std::uint32_t value) const;
    // "uni%.4X" below 0x10000, "u%X" above (lower-case digits when !upper).
    static std::string uniName(std::uint32_t value, bool upper);
    // Position of the production entry; 0 when none.
    std::uint32_t indexForUnicode(std::uint32_t value) const;
    static bool isUniName(std::string_view name);
    // Both names denote the same glyph (equal, or the same known value).
    bool easyCompare(std::string_view a, std::string_view b) const;
    // Other spellings of the name's glyph; the suffix of the name (from its
    // first ".") goes to *suffix when the base had to be looked up.
    int getAlternativeNames(std::string_view name, std::vector<std::string> &names,
                            std::string *suffix = nullptr) const;
    // Every table name of the value, plus the "uni" form when none is one.
    int alternativesForUnicode(std::uint32_t value, std::vector<std::string> &names) const;

    // Naming by mode.
    std::string nameForUnicodeWithMode(std::uint32_t value, NamingMode mode, bool fallback) const;
    // value 0 or 0xFFFFFFFF: take it from the name.
    std::string glyphName(std::string_view name, std::uint32_t value, NamingMode mode,
                          bool fallback) const;
    std::string nameForCharacter(std::string_view text, NamingMode mode, bool keepDigits) const;
    std::string nameForCharacterWithSuffix(std::string_view text, NamingMode mode,
                                           bool keepDigits) const;
    std::string nameForTypedText(std::string_view text, NamingMode mode) const;

    // While set, "?" and "*" stay as they are in nameForCharacter.
    static inline bool keepWildcards = false;

private:
    using Position = std::uint32_t;

    void clear();
    void buildIndexes();
    const Entry *entryAt(Position position) const;
    static std::int32_t valueOfHexName(std::string_view name);
    static void appendUniNames(std::uint32_t value, std::vector<std::string> &names);
    std::string renameByParts(std::string_view name, std::string_view base, std::string_view suffix,
                              NamingMode mode, bool fallback) const;

    std::unique_ptr<std::array<Position, 0x10000>> bmpIndex_;
    std::map<std::uint32_t, Position> supplementaryIndex_;
    std::vector<Entry> entries_;
    std::multimap<std::int32_t, Position> byUnicode_;
};

// Loads the process-wide table from path, or from fallbackPath when path is
// empty or names no existing file; false when no file could be read as a table.
bool loadGlobalNameTable(const std::string &path, const std::string &fallbackPath = {});

} // namespace bm
