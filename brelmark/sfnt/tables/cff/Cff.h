#pragma once

#include "brelmark/font/FontHinting.h"
#include "brelmark/font/StyleFlagBlock.h"
#include "brelmark/font/StyleMetrics.h"
#include "brelmark/font/StyleNames.h"
#include "brelmark/sfnt/OutlineTable.h"
#include "brelmark/sfnt/tables/cff/CffIndex.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bm {
class CharStringBuilder;
}

namespace ot {

class FontFile;
class tCff;

// A glyph transform a b c d e f (x' = a x + c y + e, y' = b x + d y + f).
using CffMatrix = std::array<double, 6>;
constexpr CffMatrix kCffIdentity{1, 0, 0, 1, 0, 0};

// One font DICT as read: its private DICT and the values the charstrings need.
struct CffFontDict {
    std::uint32_t privateSize = 0;
    std::uint32_t privateOffset = 0;
    std::uint32_t subrsOffset = 0; // relative to the table; 0 without local subroutines
    double defaultWidthX = 0;
    double nominalWidthX = 0;
    CffIndex subrs;
};

// The working record of a CFF table: what reading and writing need besides the model values.
struct CffTableData {
    FontFile *file = nullptr;
    tCff *table = nullptr;
    CffMatrix transform = kCffIdentity; // output transform; its first value scales advances
    bool useCffBuilder = true;
    std::map<std::string, std::int32_t> sidByName;
    CffIndex strings{0};
    bm::CharStringBuilder *charStringBuilder = nullptr; // not owned
    void *autohinter = nullptr;                          // not owned
    double defaultWidthX = 0;
    double nominalWidthX = 0;
    std::int32_t operandCapacity = 48;
    bool isCff2 = false;
    std::vector<std::uint16_t> glyphSids;

    // Read side.
    std::vector<CffFontDict> fontDicts;
    std::vector<std::uint8_t> fdSelect; // font DICT of every glyph
    std::vector<std::uint16_t> charset; // SID (CID) of every glyph the charset covers
    CffIndex globalSubrs;
    CffIndex charStrings;
    std::int32_t regionCount = 0; // CFF2: regions of item variation data 0

    // Standard strings 0 to 390, then the String INDEX; empty past its end.
    std::string stringForSid(std::int32_t sid) const;
    // -1 for an empty string; a known SID; else a new custom SID (appended to strings).
    std::int32_t sidForString(const std::string &text);
};

// The standard strings of CFF, by SID (391 of them).
const std::string &cffStandardString(std::int32_t sid);
constexpr std::int32_t kCffStandardStringCount = 391;

// The "CFF " and "CFF2" tables: names, metrics, PostScript hinting, encoding and glyphs.
// Reading handles CFF 1 and CFF2; writing always makes CFF 1.
class tCff : public OutlineTable {
public:
    std::uint8_t majorVersion = 1;
    std::uint8_t minorVersion = 0;
    std::uint8_t headerSize = 4;
    bool isCid = false;
    bm::StyleNames names;
    std::map<std::string, std::int32_t> values;
    bm::StyleFlagBlock styleFlags;
    bm::Metrics metrics;
    CffMatrix matrix = kCffIdentity;
    bm::FontHinting hinting;
    std::vector<bm::FontHinting> masterHinting;
    std::map<std::int32_t, std::string> encoding;
    std::map<std::int32_t, bm::FontHinting> glyphHinting;
    std::vector<std::int32_t> xuid;
    std::unique_ptr<CffTableData> data;

    tCff();
    ~tCff() override;

    void read(const BinaryStream *stream) override;
    // Writing always makes CFF 1 (CffWrite.cpp).
    void write(const BinaryStream *stream) override;
    void prepare() override;

    void setUseCffBuilder(bool flag);
    void setAutohinter(void *autohinter);
};

} // namespace ot
