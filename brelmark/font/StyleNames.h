#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

namespace bm {

class Transfer;

// A name-table string in another language.
struct TranslatedName {
    std::int32_t code = 0;
    std::string extra; // carried; the builder leaves it empty
    std::string text;
};

// The names of a style. dict holds name-table strings under the keys of nameIdKey.
struct StyleNames {
    std::string tfn; // typographic family
    std::string tsn; // typographic style
    std::string sgn; // style-group (family) name
    std::string sln; // style-linking name
    std::string ffn; // full font name
    std::string psn; // PostScript name
    std::string msn; // Macintosh FOND name
    std::string mrn; // compatible full name
    std::string slope;
    std::string weight;
    std::string width;
    std::string other; // remaining style letters
    std::string version;
    std::int32_t versionMajor = 1;
    std::int32_t versionMinor = 0;
    std::map<std::string, std::string> dict;
    std::map<std::string, TranslatedName> translated;
    std::map<std::string, std::string> extra; // carried for readers and writers

    StyleNames() { reset(); }

    void reset();
    // Empty text for an absent or empty key.
    std::string dictValue(const std::string &key) const;
    std::string nameById(std::uint32_t nameId) const;
    // "Version 1.000"
    std::string versionString() const;
    // The typographic, compatible, family and subfamily names into dict.
    void storeNamesInDictionary();
    // The letters left once the style words are taken out.
    void setOtherFromName(const std::string &name);
    // The width word of the name (else "Normal"); answers the width class, 0 when none.
    double setWidthFromName(const std::string &name, std::uint8_t monospaced);
    // The weight word of the name (else "Regular"); answers the weight class, 0 when none.
    double setWeightFromName(const std::string &name);
    void transferTo(Transfer &pen) const;
    // The debug dump element.
    void writeXml(std::ostream &out) const;
};

} // namespace bm
