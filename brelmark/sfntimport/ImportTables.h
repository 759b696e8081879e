#pragma once

#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/Tags.h"

namespace ot {

// The tag of a four-character text.
inline Tag importTag(const char *text)
{
    Tag tag = 0;
    bm::tagFromString(tag, text);
    return tag;
}

// The table of the tag read from the container (a present but unreadable table throws
// kTableNotLoaded after reporting its own code); null when absent or of another class.
template <typename T>
T *readImportTable(FontFile &file, const char *tag)
{
    return dynamic_cast<T *>(file.table(importTag(tag), true));
}

// The table of the tag as it stands, not read.
template <typename T>
T *lookUpImportTable(FontFile &file, const char *tag)
{
    return dynamic_cast<T *>(file.table(importTag(tag), false));
}

} // namespace ot
