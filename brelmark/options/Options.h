#pragma once

#include "brelmark/options/ExportOptions.h"
#include "brelmark/options/FontOptions.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/options/KernFeatureOptions.h"
#include "brelmark/options/WriterOptions.h"

namespace bm {

// The settings of every import and export format, one page each; a plain value.
struct Options {
    Opt_T1Import t1import;
    Opt_OTImport otimport;
    Opt_UfoFontImport ufoimport;
    Opt_XqbImport xqbimport;
    WriterOptions writerOptions;
    Opt_XqbExport xqbexport;
    Opt_UfoFontExport ufoexport;
    Opt_OTExport otexport;
    Opt_T1Export t1export;
    Opt_EOTExport eotexport;
    Opt_WOFFExport woffexport;
    KernFeatureOptions kernFeatureOptions;
    Opt_Font font;

    void setDefaults() { *this = Options(); }
};

} // namespace bm
