#pragma once

#include "brelmark/options/HintingOptions.h"
#include "brelmark/options/KernFeatureOptions.h"

#include <cstdint>

namespace bm {

class FeaClasses;

// Settings of the sfnt writer of the OpenType export.
struct WriterOptions {
    std::uint32_t OutlineConversion = 3; // 1 all to TrueType, 2 all to PostScript, 3 keep each curve type
    std::uint32_t featureCompilerMode = 0; // passed to the feature compiler uninterpreted
    double conversionTolerance = 3.0;
    std::uint8_t CorrectDirection = 0; // copied to the writer's direction flag
    std::uint32_t OpenContours = 0;
    std::uint32_t TtComposites = 1;
    bool Hinting = true; // export hinting at all
    std::uint32_t Autohint = 1; // 0 none, 1 glyphs without hinting of their own, 2 all glyphs
    std::uint32_t TTHinter = 0; // 1 selects the own TrueType engine
    bool TthCompileVisualHints = true;
    bool TthWriteOriginalHinting = true;
    std::uint32_t HintXDirection = 1;
    std::uint32_t GlyphNames = 2; // 1 current, 2 production, 3 none
    std::uint32_t OtFeatures = 1; // 1 stored tables else compiled code, 2 always compile, 3 none
    std::uint32_t OtFeaturesKern = 1; // 1 when the code has no kern feature, 2 always, 3 never
    std::uint32_t OtFeaturesMark = 1; // as OtFeaturesKern, for mark and mkmk
    bool writeAllLayoutTables = true; // false: only GPOS
    const FeaClasses *featureClasses = nullptr; // the package's classes, set by the export
    bool TtKernTable = false;
    std::uint32_t TtKernTableMax = 10240;
    bool postScriptOutlines = false; // a CFF table instead of TrueType outlines
    bool twoPassWrite = false;
    bool useCffBuilder = true; // handed to the CFF table
    bool twoPassFlag = false;
    bool silent = false;
    bool SBIX = false;
    bool COLR = false; // COLR and CPAL
    bool CBDT = false; // CBDT and CBLC
    bool SVG = false;
    bool saveTheOnlySubtableInKernTable = true;
    bool useScriptInfoForOneSubtableCutting = true;
    KernFeatureOptions kernFeatureOptions;
    Opt_TTAutohint ttHintingParameters;
    Opt_TTFAutohint ttfAutohintOptions;
    AutohintOptions autohintOptions;
    bool cubicGlyf = false; // TrueType outlines that keep cubic curves
    std::uint8_t tracePictures = 0; // picture-only shapes may be traced into outlines

    void setDefaults() { *this = WriterOptions(); }

    // The option records' names for the same settings.
    bool &writeHintedFont() { return Hinting; }
    std::uint32_t &autohintGlyphs() { return Autohint; }
    std::uint32_t &autohinterMode() { return TTHinter; }
    bool &compileHints() { return TthCompileVisualHints; }
    bool &writeOriginalHinting() { return TthWriteOriginalHinting; }
    bool &cff() { return postScriptOutlines; }

    // The writer writes hinting tables.
    bool writeBinaryHinting() const;
    // The writer runs its own TrueType autohinter.
    bool doAutohinting() const;
    // Hints are compiled into instructions.
    bool doHintsCompile() const;
};

} // namespace bm
