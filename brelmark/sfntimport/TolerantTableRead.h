#pragma once

#include "brelmark/sfnt/FontFile.h"

#include <initializer_list>

namespace ot {

// Reads those of the tagged tables the container holds. A table that fails to read is
// reported on the diagnostic stream and costs only itself.
void readTablesTolerantly(FontFile &file, std::initializer_list<const char *> tags);

} // namespace ot
