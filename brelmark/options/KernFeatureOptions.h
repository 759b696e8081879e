#pragma once

#include <cstdint>
#include <string>

namespace bm {

// Settings of the kern feature generator.
struct KernFeatureOptions {
    // Markers in kerning class names, compared upper-cased.
    std::string firstSuffix = "_1ST";
    std::string secondSuffix = "_2ND";
    std::string exceptionSuffix = "_EXCEPT";
    bool useSideFlags = true; // off: classes are sided by the markers above
    bool flattenClassPairs = false;
    bool skipRtlReorganisation = true;
    bool removeSingleGlyphClasses = false;
    // Size limits in bytes of pair-positioning subtables.
    std::int32_t maxPairSubtableSize = 50000;
    std::int32_t maxClassSubtableSize = 50000;
    std::int32_t sizeThreshold = 35000;

    void setDefaults() { *this = KernFeatureOptions(); }
};

// The options record's name for the same settings.
using KernFeatureNames = KernFeatureOptions;

} // namespace bm
