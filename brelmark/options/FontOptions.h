#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/options/ExportOptions.h"
#include "brelmark/options/HintingOptions.h"

#include <cstdint>

namespace bm {

// Side bearings given to glyphs by automatic metrics.
struct Opt_AutoMetrics {
    std::int32_t left = 30;
    std::int32_t right = 30;
    std::int32_t close = 10;

    void setDefaults() { *this = Opt_AutoMetrics(); }
};

// Limits of kerning class expansion.
struct Opt_ExpandKerning {
    bool limitAction = false;
    bool limitCodepage = true;
    bool limitCmap10 = true;
    bool limitFontWindow = false;
    bool limitCount = true;
    bool keep = true;
    bool applyToAssistance = true;
    std::int32_t codepage = 0;
    std::int32_t count = 2048;

    void setDefaults() { *this = Opt_ExpandKerning(); }
};

struct Opt_Optimize {
    std::int32_t align = 2;
    std::int32_t reduce = 2;

    void setDefaults() { *this = Opt_Optimize(); }
};

// The options a style keeps for its own font.
struct Opt_Font {
    std::int32_t fitAscender = 1000;
    std::int32_t fitDescender = -400;
    Opt_AutoMetrics autoMetrics;
    Opt_T1Autohint t1Autohint;
    Opt_TTAutohint ttAutohint;
    Opt_OTExport otExport;
    Opt_T1Export t1Export;
    Opt_ExpandKerning expandKerning;
    Opt_Optimize optimize;
    Point placeDuplicate;
    Point placePaste;
    bool buildPclt = false;
    bool detectInterpolation = true;
    bool detectG2 = false;

    void setDefaults() { *this = Opt_Font(); }
};

} // namespace bm
