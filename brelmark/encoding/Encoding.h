#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

namespace bm {

// Glyph names in numbered cells, read from a "%%MORVANE ENCODING: id; name" file.
struct Encoding {
    // Longer lines are skipped whole.
    static constexpr std::size_t kMaxLineLength = 510;

    std::string name;
    std::string group;
    std::string source;
    std::int32_t id = -1;
    std::int32_t index = -1;          // position in the sorted list
    std::int32_t windowsCharset = -1; // "%!Windows Charset:", -1 when absent
    std::map<std::int32_t, std::int32_t> codeToAtom;
    std::map<std::int32_t, std::int32_t> atomToCode;
    std::map<std::int32_t, std::int32_t> codeToUnicode;
    std::map<std::int32_t, std::int32_t> unicodeToCode;

    // False for a bad stream or header; an encoding without names loads fine.
    bool load(std::istream &in);

    // Empty for a negative code or an empty cell.
    std::string nameAt(std::int32_t code) const;
    // -1 for a negative code or an empty cell.
    std::int32_t atomAt(std::int32_t code) const;
    // -1 when the cell has no Unicode value.
    std::int32_t unicodeAt(std::int32_t code) const;
    // -1 when the name has no cell.
    std::int32_t codeForName(std::string_view glyphName) const;
    bool hasName(std::string_view glyphName) const;
    bool hasCode(std::int32_t code) const;
    bool hasUnicode(std::int32_t unicode) const;
    // The largest code with a name; 0 for an empty encoding.
    std::int32_t lastCode() const;
    bool empty() const { return codeToAtom.empty(); }

    // Puts a name in a cell unless the name has one already; false then.
    bool addName(std::string_view glyphName, std::int32_t code);

private:
    void readKeyLine(std::string_view line);
    void readNameLine(std::string_view line, std::int64_t &counter);
};

} // namespace bm
