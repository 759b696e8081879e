#pragma once

#include "brelmark/font/Coding.h"
#include "brelmark/font/FileRecord.h"
#include "brelmark/font/StyleFlagBlock.h"
#include "brelmark/font/StyleMetrics.h"
#include "brelmark/font/StyleNames.h"
#include "brelmark/glyphs/Object.h"
#include "brelmark/options/FontOptions.h"
#include "brelmark/style/Axes.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace bm {

class Transfer;

// A record the legacy binary font format keeps with a style; carried unchanged.
struct XqbStyleRecord {
    std::int32_t version = 1;
    std::int32_t value = 0;
    std::array<std::uint16_t, 6> words{};
    std::array<char, 16> text16{};
    std::array<char, 8> text8{};
    std::array<char, 6> text6{};
    std::array<std::uint8_t, 3> bytes{};
};

// The font-wide descriptive data of one font: names, metrics, flags, values, coding, axes
// and options. A font package pairs it with a bm::Font.
class Style : public Object {
public:
    using CmapRecord = bm::CmapRecord;
    using Coding = bm::Coding;

    std::string name;
    std::vector<std::uint8_t> valueList; // carried; sent as one styleValues call
    StyleNames names;
    Metrics metrics;
    StyleFlagBlock flags;
    std::map<std::string, std::string> lib;
    // One entry per master of a multiple-master design.
    std::vector<StyleNames> masterNames;
    std::vector<std::map<std::string, std::int32_t>> masterValues;
    std::vector<StyleFlagBlock> masterFlags;
    std::vector<Metrics> masterMetrics;
    Axes axes;
    std::map<std::string, std::int32_t> values; // "version_major", "year", ...
    Coding coding;
    FileRecord file;
    XqbStyleRecord xqb;
    Opt_Font options;

    Style() = default;
    Style(const Style &) = default;
    Style &operator=(const Style &) = default;
    ~Style() override;

    Object *copy() const override { return new Style(*this); }

    bool intValue(const std::string &key, std::int32_t &value) const;
    // ffn, else tfn with tsn appended unless tsn is empty or "Regular".
    std::string fullName() const;
    // Fills the empty names from the family, metrics and flags.
    void completeNames();
    // Axes and the per-master names, values and flags emptied.
    void clearVariations();
    // a and b are handed to beginStyle.
    bool transferTo(Transfer &pen, int a, int b) const;
    // The debug dump element.
    std::ostream &writeXml(std::ostream &out) const;
};

} // namespace bm
