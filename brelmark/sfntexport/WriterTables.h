#pragma once

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/Tags.h"

namespace ot {

inline Tag exportTag(const char *text)
{
    Tag tag = 0;
    bm::tagFromString(tag, text);
    return tag;
}

// The table of that tag and class in the container, or null.
template <typename T>
T *findExportTable(FontFile &file, const char *tag)
{
    return dynamic_cast<T *>(file.table(exportTag(tag), false));
}

// The table of that tag and class, which the export has built (kTableNotLoaded without it).
template <typename T>
T &exportTable(FontFile &file, const char *tag)
{
    T *table = findExportTable<T>(file, tag);
    if (!table)
        throw Exception{kTableNotLoaded};
    return *table;
}

// A fresh table of that tag and class, added to the container.
template <typename T>
T &createExportTable(FontFile &file, const char *tag)
{
    T *table = dynamic_cast<T *>(file.createAndAddTable(exportTag(tag)));
    if (!table)
        throw Exception{kTableNotLoaded};
    return *table;
}

} // namespace ot
