#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bm {

// A font's PostScript metrics as the AFM, INF and PFM writers read them.
struct FontMetricsInfo {
    double italicAngle = 0;
    bool fixedPitch = false;
    bool characterSetFlag = false;
    std::int32_t underlinePosition = 0;
    std::int32_t underlineThickness = 0;
    std::int32_t capHeight = 0;
    std::int32_t xHeight = 0;
    std::int32_t pfmAscent = 0; // the PFM height is this minus the descender
    std::int32_t descender = 0;
    std::int32_t ascender = 0;
    std::int32_t ascenderExtra = 0;
    std::int32_t windowsCharset = 0;
    std::int32_t fondId = 0; // Apple FOND identifier
    std::vector<std::string> customEncoding; // glyph name per code; empty for none
    std::int32_t encodingKind = 0; // 2 marks a font-specific encoding
    std::int32_t pfmValue = 0;
    std::int32_t weight = 0;
    std::int32_t stdHW = 0;
    std::int32_t stdVW = 0;

    FontMetricsInfo() { setDefaults(); }

    // The values of a font with no metrics of its own.
    void setDefaults();
};

} // namespace bm
