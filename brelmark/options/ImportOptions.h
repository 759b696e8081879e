#pragma once

#include "brelmark/options/FeaFileOptions.h"

#include <cstdint>
#include <set>
#include <string>

namespace bm {

// Family grouping of imported Type 1 fonts.
enum FamilyGrouping : std::int32_t {
    familySmart = 0,
    familyApple = 1,
    familyClassic = 2,
    familyWindows = 3,
    familyPostScript = 4,
    familySingle = 5,
};

// Which name records of an imported OpenType font name the family.
enum NamesGrouping : std::int32_t {
    namesSmart = 0,
    namesApple = 1,
    namesWindows = 2,
    namesPostScript = 3,
    namesSingle = 4,
};

struct Opt_T1Import {
    bool ignoreGlyphs = false;
    bool decompose = false;
    bool singleMasterOnly = true;
    std::int32_t familyGrouping = familySmart;
    bool readMacSpecificNaming = true;

    void setDefaults() { *this = Opt_T1Import(); }
};

struct Opt_OTImport {
    bool featuresDecompile = true;
    bool readKerningFromFeature = false;
    bool readKerningFromTable = false;
    bool featuresStore = true;
    bool storeAAT = true;
    // Keep the bytes of every table not in excludedTables; by default the tables the
    // import takes apart into glyphs (outlines, metrics, bitmaps) and the signature.
    bool storeTables = false;
    std::set<std::string> excludedTables = {"glyf", "loca", "hmtx", "gvar", "CFF ", "CFF2",
                                            "vmtx", "sbix", "EBDT", "EBLC", "CBDT", "CBLC",
                                            "bdat", "bhed", "bloc", "DSIG", "EBSC"};
    bool ignoreGlyphs = false;
    bool readMacSpecificNaming = true;
    // Used when imported features are turned back into feature text.
    Opt_OTExportFeaFile feaFileOptions;
    std::int32_t namesGrouping = namesSmart;
    bool storeOriginalHinting = true;
    bool shortSplines = false;
    std::int32_t convertNames = 0;
    bool renameCid = false;
    bool convertCurves = true;
    double curveConvertPrecision = 3.0;
    // SVG glyph documents become editable shapes instead of kept SVG sources.
    bool convertSvgToShapes = false;

    void setDefaults() { *this = Opt_OTImport(); }
};

struct Opt_UfoFontImport {
    bool readLayoutTTX = true;
    bool compileFeatures = true;
    bool fixOrdering = false;
    Opt_OTExportFeaFile feaFileOptions;
    bool removeOverlap = false; // a script setting kept with the page

    void setDefaults() { *this = Opt_UfoFontImport(); }
};

struct Opt_XqbImport {
    bool compileFeatures = true;
    bool fixOrdering = true;
    bool separateMasters = true;
    bool autoReplace = false; // a script setting kept with the page

    void setDefaults() { *this = Opt_XqbImport(); }
};

} // namespace bm
