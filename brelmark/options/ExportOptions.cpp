#include "brelmark/options/ExportOptions.h"

namespace bm {

bool Opt_OTExport::writeBinaryHinting() const
{
    return writeHintedFont && (writeOriginalHinting || autohinterMode == 1 || autohintGlyphs != 0);
}

bool Opt_OTExport::doAutohinting() const { return writeHintedFont && autohintGlyphs != 0; }

bool Opt_OTExport::doHintsCompile() const
{
    return writeHintedFont && (autohintGlyphs != 0 || autohinterMode == 1);
}

} // namespace bm
