#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bm {

struct GlyphNamePair {
    const char *name;
    std::int16_t code; // 0..255
};

// A fixed 8-bit encoding by glyph name: pairs sorted by name (byte-wise), each
// name once, with a reverse index from code to pair.
class GlyphNameEncoding {
public:
    template <std::size_t N>
    constexpr explicit GlyphNameEncoding(const GlyphNamePair (&pairs)[N])
        : pairs_(pairs), count_(N), byCode_()
    {
        for (auto &slot : byCode_)
            slot = -1;
        for (std::size_t i = 0; i < N; ++i)
            byCode_[static_cast<std::size_t>(pairs[i].code)] = static_cast<std::int16_t>(i);
    }

    // Empty for a code outside 0..255 or without a pair.
    std::string_view nameForCode(int code) const;
    // -1 when the name is not in the table.
    int codeForName(std::string_view name) const;

    std::size_t size() const { return count_; }
    const GlyphNamePair &pair(std::size_t i) const { return pairs_[i]; }

private:
    const GlyphNamePair *pairs_;
    std::size_t count_;
    std::array<std::int16_t, 256> byCode_;
};

// Adobe StandardEncoding (Type 1 import and export).
extern const GlyphNameEncoding StandardEncodingTable;
// Windows Western names for writing PFM files.
extern const GlyphNameEncoding WindowsAnsiTable;
// Windows Western names for reading PFM files and collecting AFM, INF and PFM metrics.
extern const GlyphNameEncoding WindowsMetricsTable;
// Macintosh Roman names with the control range filled (older database reader, import).
extern const GlyphNameEncoding MacStandardTable;

} // namespace bm
