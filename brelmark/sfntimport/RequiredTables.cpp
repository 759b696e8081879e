#include "brelmark/sfnt/TableLookup.h"
#include "brelmark/sfntimport/ImportStages.h"
#include "brelmark/sfntimport/TolerantTableRead.h"

namespace ot {

bool readRequiredTables(ImportContext &context)
{
    FontFile &file = *context.file;
    for (const char *tag : {"head", "cmap", "name"})
        if (!file.table(tagOfText(tag), false))
            return false;
    file.table(tagOfText("head"), true);
    for (const char *tag : {"maxp", "OS/2"})
        if (file.table(tagOfText(tag), false))
            file.table(tagOfText(tag), true);
    file.table(tagOfText("cmap"), true);
    file.table(tagOfText("name"), true);
    // The sbix reader places its pictures into the glyphs itself. A broken bitmap table
    // costs the pictures, not the import.
    readTablesTolerantly(file, {"sbix", "CBDT"});
    return true;
}

} // namespace ot
