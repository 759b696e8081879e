#include "brelmark/sfntimport/ImportStages.h"

#include "brelmark/font/Style.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/Tags.h"
#include "brelmark/sfnt/tables/variations/Fvar.h"
#include "brelmark/sfnt/tables/variations/Gvar.h"
#include "brelmark/sfnt/tables/variations/Stat.h"

#include <iostream>

namespace ot {

namespace {

// The gvar layers are made from TrueType points the way the default outlines were.
void readGlyphVariationTable(ImportContext &context)
{
    FontFile &file = *context.file;
    const Tag tag = tagOfText("gvar");
    auto *gvar = dynamic_cast<tGvar *>(file.table(tag, false));
    if (!gvar)
        return;
    gvar->splitRuns = context.options && context.options->shortSplines && !context.options->convertCurves;
    gvar->cubicHandles = file.cubicOutlines;
    file.table(tag, true);
}

// STAT only adds axis values and names, so a broken one costs those and nothing else.
void readStatIntoAxes(ImportContext &context)
{
    auto *stat = dynamic_cast<tStat *>(context.file->table(tagOfText("STAT"), false));
    if (!stat || stat->state == TableState::Loaded)
        return;
    stat->setAxes(&context.style->axes);
    try {
        stat->load();
    } catch (const Exception &e) {
        std::cerr << "Failed to read 'STAT' table (" << e.code << "); its axis values are left out\n";
    }
}

} // namespace

void readVariations(ImportContext &context)
{
    FontFile &file = *context.file;
    auto *fvar = dynamic_cast<tFvar *>(file.table(tagOfText("fvar"), true));
    readGlyphVariationTable(context);
    if (fvar)
        context.style->axes = fvar->axes;
    else
        convertCurvesToCubic(context);
    readStatIntoAxes(context);
}

} // namespace ot
