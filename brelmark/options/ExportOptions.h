#pragma once

#include "brelmark/options/FeaFileOptions.h"
#include "brelmark/options/HintingOptions.h"
#include "brelmark/options/WriterOptions.h"

#include <cstdint>

namespace bm {

struct Opt_XqbExport {
    bool saveEncoding = true;

    void setDefaults() { *this = Opt_XqbExport(); }
};

struct Opt_UfoFontExport {
    std::int32_t formatVersion = 2;
    bool writeLayoutTTX = true;
    bool base64 = false;
    bool compress = false;

    void setDefaults() { *this = Opt_UfoFontExport(); }
};

struct Opt_KerningOptions {
    bool saveTheOnlySubtableInKernTable = true;
    bool useScriptInfoForOneSubtableCutting = true;

    void setDefaults() { *this = Opt_KerningOptions(); }
};

struct Opt_OTExport {
    bool cff = false;
    bool cff_adobe = true;
    bool cff_compress = true;
    bool sbix = false;
    bool COLR = false;
    bool CBDT = false;
    bool SVG = false;
    bool autotrace = true;
    bool exportCOLR = true;
    bool exportSVG = true;
    bool exportSBIX = true;
    bool exportCBDT = true;
    bool fixNames = true;
    bool silent_mode = false;
    std::int32_t fontNames = 0;
    std::int32_t cmap10 = 0;
    bool roundCoordinates = true;
    bool fixDirection = true;
    std::int32_t headBBoxSavings = 64;
    bool featuresCompile = true;
    bool featuresRestore = true;
    Opt_KerningOptions kerningOptions;
    bool writeHintedFont = true;
    bool writeOriginalHinting = false;
    std::int32_t autohintGlyphs = 1;
    std::int32_t autohinterMode = 0;
    Opt_TTAutohint autohint;
    Opt_T1Autohint t1autohint;
    Opt_TTFAutohint ttfautohint;
    bool writeDeviceMetrics = false;
    bool generateLTSH = true;
    bool applyBBoxSavings = true;
    bool autoWinAscDesc = true;
    bool addCharacters = true;
    bool writeBitmaps = true;
    bool copyHDMXData = false;
    bool noReorder = true;
    bool subrize = true;
    bool decompose = true;
    bool exportVOLT = false;
    bool writeKernFeature = true;
    bool writeKernTable = true;
    bool writeGDEF = true;
    Opt_OTExportFeaFile feaFileOptions;

    void setDefaults() { *this = Opt_OTExport(); }

    bool writeBinaryHinting() const;
    bool doAutohinting() const;
    bool doHintsCompile() const;
};

struct Opt_T1Export {
    bool downloadable = false;
    bool ASCII = false;
    bool cff = false;
    bool swapNotice = true;
    bool cid = false;
    bool flex = false;
    bool decompose = false;
    bool autohint = true;
    bool fixDirection = true;
    bool scale1000 = false;
    std::int32_t encoding = 2;
    std::int32_t roundCoordinates = 1;
    bool PFM = true;
    bool AFM = true;
    bool INF = true;
    bool fsType = false;
    bool sort = true;
    bool unicode = true;
    bool useOS2 = false;

    void setDefaults() { *this = Opt_T1Export(); }
};

struct Opt_EOTExport {
    WriterOptions otExport;
    bool doCompression = true;
    bool doXORCryptData = true;

    void setDefaults() { *this = Opt_EOTExport(); }
};

struct Opt_WOFFExport {
    WriterOptions otExport;

    void setDefaults() { *this = Opt_WOFFExport(); }
};

} // namespace bm
