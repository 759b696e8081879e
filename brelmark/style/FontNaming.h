#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

// The names of one font style derived from its name parts and classes: style name,
// style-linking family name, full name and PostScript name, and the analysis of a
// free-form style name into its words. Word recognition uses the weight, width and
// slope word tables of StyleWords.h; names are joined from whole words and never
// abbreviated. Lengths and limits count bytes.
class FontNaming {
public:
    std::string family;     // typographic family name
    std::string style;      // style name
    std::string mapFamily;  // style-linking family name
    std::string psName;     // PostScript font name
    std::string full;       // full font name
    std::string weightWord;
    std::string widthWord;
    std::string slopeWord;
    std::string otherWords; // style words that are neither weight, width nor slope
    std::int32_t flags = 0; // bit 0 italic, bit 1 bold
    double weight = 0;      // OS/2 weight class
    double width = 0;       // OS/2 width class, 0 when not set
    bool monospaced = false;

    // Empty parts, then normalised.
    FontNaming();

    // Replaces weight, width and slope words the tables do not know by the words of the
    // classes and flags; clears further words that are only a style word.
    void normalise();
    std::string weightName() const;
    std::string widthName() const;
    // "Italic" or "Plain" by the italic flag.
    std::string slopeName() const;

    // The words that are not the defaults ("Regular", "Normal", "Plain") and the further
    // words, or "Regular"; empty word parts are filled from the classes first. When that
    // is longer than maxLength the further words are left out.
    std::string styleName(std::size_t maxLength);
    // The family and the words style-linking cannot express (weights other than 400 and
    // 700, widths other than 5, sloped words when asked) and the further words.
    std::string familyName(std::size_t maxLength, bool withSlope) const;
    // Family and style joined by a blank, cut to maxLength.
    std::string fullName(std::size_t maxLength) const;
    // Family and style of ASCII letters and digits joined by "-", cut to maxLength;
    // accented letters become their base letters. Throws std::range_error ("bad
    // conversion") for text that is not UTF-8.
    std::string postscriptName(std::size_t maxLength) const;

    // The name without one weight, one width and one slope word, blanks trimmed at both
    // ends; empty when less than two bytes remain.
    static std::string stripStyleWords(std::string_view name);
    // The width class of the width word in the name (a weight word taken out first so
    // that it is not read as a width), 0 when none; monospaced gets the word's
    // monospaced mark when one is found.
    static std::int32_t splitStyleWords(std::string_view name, std::uint8_t &monospaced);
    // The weight class of the first weight word in the name; 0 when none.
    static std::int32_t findStyleWord(std::string_view name);
    // Whether the name holds a slope word other than an upright one.
    static bool isStyleWord(std::string_view name);
};

} // namespace bm
