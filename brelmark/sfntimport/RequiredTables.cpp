#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfntimport/ImportStages.h"
#include "brelmark/sfntimport/ImportTables.h"

#include <iostream>

namespace ot {

bool readRequiredTables(ImportContext &context)
{
    FontFile &file = *context.file;
    for (const char *tag : {"head", "cmap", "name"})
        if (!file.table(importTag(tag), false))
            return false;
    file.table(importTag("head"), true);
    for (const char *tag : {"maxp", "OS/2"})
        if (file.table(importTag(tag), false))
            file.table(importTag(tag), true);
    file.table(importTag("cmap"), true);
    file.table(importTag("name"), true);
    // The sbix reader places its pictures into the glyphs itself. A broken bitmap table
    // costs the pictures, not the import.
    for (const char *tag : {"sbix", "CBDT"}) {
        if (!file.table(importTag(tag), false))
            continue;
        try {
            file.table(importTag(tag), true);
        } catch (const Exception &e) {
            std::cerr << "Failed to read '" << tag << "' table (" << e.code << ")\n";
        }
    }
    return true;
}

} // namespace ot
