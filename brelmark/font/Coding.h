#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bm {

class Transfer;

// One subtable of the cmap table as a style keeps it.
struct CmapRecord {
    std::uint16_t nid = 0;
    std::uint16_t pid = 0;
    std::uint16_t eid = 0;
    std::uint16_t lid = 0;
    std::uint16_t format = 0;
    std::int32_t type = 0;
    std::string pagename;
};

enum EncodingType : std::int32_t { encDefault = 0, encStandard = 1, encCustom = 2 };

// OS/2 ranges and the encodings of a style. Flag n of a range is bit n of its OS/2 words.
struct Coding {
    std::vector<bool> unicodeRange;  // 128 flags
    std::vector<bool> codepageRange; // 64 flags
    std::vector<CmapRecord> cmaps;
    std::map<std::int32_t, std::string> encoding; // code -> glyph name
    std::map<std::int32_t, std::string> importedEncoding;
    bool symbol = false;
    std::int32_t encodingType = encDefault;

    Coding() { reset(); }

    // Ranges cleared, symbol off, default encoding type; cmaps and encodings stay.
    void reset();
    // styleEntry for each encoding entry in code order.
    void transferEncoding(Transfer &pen) const;
};

} // namespace bm
