#pragma once

#include "brelmark/sfntimport/ImportContext.h"

namespace ot {

class Table;

// The two halves of the bitmap and SVG stage.
void readBitmapStrikeLayers(ImportContext &context);
void readSvgDocumentLayers(ImportContext &context);

// The loaded table of that tag, or null when it is absent or broken; a broken one is
// reported on the diagnostic stream (the import goes on without it).
Table *loadedPictureTable(ImportContext &context, const char *tag);

} // namespace ot
