#include "brelmark/sfntimport/TolerantTableRead.h"

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/TableLookup.h"

#include <iostream>

namespace ot {

void readTablesTolerantly(FontFile &file, std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        if (!file.table(tagOfText(tag), false))
            continue;
        try {
            file.table(tagOfText(tag), true);
        } catch (const Exception &e) {
            std::cerr << "Failed to read '" << tag << "' table (" << e.code << ")\n";
        }
    }
}

} // namespace ot
