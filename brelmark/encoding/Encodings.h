#pragma once

#include "brelmark/encoding/Encoding.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

// A glyph name and the names of the glyphs it is related to, joined by any of
// "+_^~<>|" ("Aacute" -> "A+acutecomb").
struct AliasEntry {
    std::string name;
    std::int32_t atom = 0;
    std::string aliasText;
};

// The names of an alias text in order; runs of "+_^~<>|", spaces and tabs separate them.
void splitAliasText(std::string_view aliasText, std::vector<std::string> &names);

// The process-wide encodings, with the alias table and the vendor codes.
class Encodings {
public:
    // Alias and vendor lines beyond this are skipped or cut.
    static constexpr std::size_t kMaxAliasLineLength = 510;
    static constexpr std::size_t kMaxVendorLineLength = 511;

    static Encodings &global();

    std::vector<Encoding> encodings; // load order until sorted

    std::vector<AliasEntry> aliases; // file order
    std::map<std::int32_t, std::int32_t> aliasByAtom; // atom -> position (the later one)
    std::map<std::int32_t, std::set<std::int32_t>> entriesByAlias; // atom named in a text -> positions

    std::map<std::string, std::string> vendorNames; // vendor code -> vendor name

    // Reads any file as an encoding; true when one with a new name was added.
    bool loadFile(const std::string &path);
    // Every file below the folder, sub-folders included; false when it cannot be listed.
    bool loadFolder(const std::string &folder);
    // By group then name (ungrouped last); every index is set to the new position.
    void sort();

    // Exact name match; *position gets its place (-1 when none).
    const Encoding *findEncoding(std::string_view name, int *position = nullptr) const;
    // The name at a position, null when there is none.
    const std::string *encodingAt(int position) const;
    int indexOf(std::string_view name) const;
    // The name of the first encoding with the id; empty when none.
    std::string nameForId(std::int32_t id) const;

    // Refuses (false) when aliases are loaded already or the header is missing.
    bool loadAliases(std::istream &in);
    // The position of the first alias entry from `from` on for the name, or with
    // useAlternatives for another spelling of it (suffix variants included); -1 when none.
    int findAlias(std::string_view glyphName, int from, bool useAlternatives) const;
    // The name of the first entry whose whole alias text is aliasText; empty when none.
    std::string aliasOwner(std::string_view aliasText) const;

    // Refuses (false) when vendor codes are loaded already or the header is missing.
    bool loadVendorCodes(std::istream &in);

private:
    void readAliasLine(std::string_view line);
    void indexAliases();
    std::set<std::int32_t> alternativeAtoms(std::string_view glyphName) const;
};

} // namespace bm
