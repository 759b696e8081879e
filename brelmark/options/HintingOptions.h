#pragma once

#include <cstdint>
#include <string>

namespace bm {

// How an autohinter treats the hints of one direction.
enum HintingMode : std::int32_t {
    hintingUndefined = 0,
    hintingNone = 1,
    hintingKeep = 2,
    hintingAuto = 3,
};

// Settings of the TrueType autohinter.
struct Opt_TTAutohint {
    bool allow3Stems = true;
    bool allowDeltas = true;
    bool hintToCenter = false;
    bool interpolateCusps = true;
    bool interpolateDoubleLinks = true;
    bool hintSidebearing = false;
    std::int32_t treshold = 7;
    std::int32_t hHinting = hintingKeep;
    std::int32_t vHinting = hintingKeep;

    void setDefaults() { *this = Opt_TTAutohint(); }
    // The six switches in member order stand for bits 0 to 5; other bits are ignored.
    void setFromBits(std::int32_t bits);
    std::int32_t toBits() const;
};

// Settings of the PostScript autohinters.
struct Opt_T1Autohint {
    bool useAdobeAutohinter = true;
    std::int32_t minHLen = 45;
    std::int32_t minVLen = 45;
    std::int32_t minHWidth = 20;
    std::int32_t minVWidth = 20;
    std::int32_t maxHWidth = 250;
    std::int32_t maxVWidth = 250;
    double ratioH = 2.0;
    double ratioV = 2.0;
    std::int32_t hHinting = hintingKeep;
    std::int32_t vHinting = hintingKeep;
    // Stem and zone modes: 1 remove, 2 generate only where none exist, 3 always generate.
    std::int32_t hStems = 2;
    std::int32_t vStems = 2;
    std::int32_t zones = 2;

    void setDefaults() { *this = Opt_T1Autohint(); }
};

// The sfnt writer's name for the PostScript autohinter settings.
using AutohintOptions = Opt_T1Autohint;

// Settings handed to ttfautohint.
struct Opt_TTFAutohint {
    bool no_info = false;
    bool detailed_info = false;
    std::string family_suffix;
    std::int32_t hinting_range_min = 8;
    std::int32_t hinting_range_max = 50;
    std::int32_t hinting_limit = 200;
    bool gray_strong_stem_width = false;
    bool gdi_cleartype_strong_stem_width = true;
    bool dw_cleartype_strong_stem_width = false;
    bool ignore_restrictions = false;
    std::int32_t increase_x_height = 14;
    std::string x_height_snapping_exceptions_string;
    std::int32_t fallback_stem_width = 0;
    bool windows_compatibility = false;
    bool adjust_subglyphs = false;
    bool hint_composites = false;
    std::string default_script = "latn";
    std::string fallback_script = "none";
    bool symbol = false;
    bool dehint = false;
    bool TTFA_info = false;
    std::string control_name;

    void setDefaults() { *this = Opt_TTFAutohint(); }
};

} // namespace bm
