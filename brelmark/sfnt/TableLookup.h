#pragma once

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/Table.h"
#include "brelmark/sfnt/Tags.h"

namespace ot {

// The table of that tag and class in the container as it stands, not read; null when
// absent or of another class.
template <typename T>
T *findTable(FontFile &file, const char *tag)
{
    return dynamic_cast<T *>(file.table(tagOfText(tag), false));
}

// The table of that tag and class read from the container (a present but unreadable table
// throws kTableNotLoaded after reporting its own code); null when absent or of another class.
template <typename T>
T *findReadTable(FontFile &file, const char *tag)
{
    return dynamic_cast<T *>(file.table(tagOfText(tag), true));
}

// The table of that tag and class, which must be in the container (kTableNotLoaded without it).
template <typename T>
T &requireTable(FontFile &file, const char *tag)
{
    T *table = findTable<T>(file, tag);
    if (!table)
        throw Exception{kTableNotLoaded};
    return *table;
}

// A fresh table of that tag and class, added to the container.
template <typename T>
T &addNewTable(FontFile &file, const char *tag)
{
    T *table = dynamic_cast<T *>(file.createAndAddTable(tagOfText(tag)));
    if (!table)
        throw Exception{kTableNotLoaded};
    return *table;
}

} // namespace ot
