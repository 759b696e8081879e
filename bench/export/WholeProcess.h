#pragma once

#include <string>

namespace benchexport {

// One import of the file at `source` followed by one export to `target`, as the editor
// does it for a user: the importer's defaults, the glyphs' own names, stored layout tables,
// the outline format of the source's extension. Ends the process after a successful
// export (the font is not closed first, as the editor keeps it open); returns the exit
// code of a failure.
int importAndExportOnce(const std::string &source, const std::string &target);

} // namespace benchexport
