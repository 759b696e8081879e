#include "brelmark/sfnt/SfntTableOrder.h"

namespace ot {

const std::array<const char *, 42> recommendedTableOrder = {
    "head", "hhea", "maxp", "OS/2", "hmtx", "LTSH", "VDMX", "hdmx", "cmap", "fpgm", "prep",
    "cvt ", "glyf", "loca", "CFF ", "kern", "name", "post", "gasp", "PCLT", "vhea", "vmtx",
    "EBDT", "EBLC", "bdat", "bloc", "EBSC", "GDEF", "GPOS", "GSUB", "mort", "JSTF", "BASE",
    "sbix", "COLR", "CPAL", "CBDT", "CBLC", "SVG ", "fvar", "gvar", "DSIG"};

const std::array<const char *, 36> tableServerOrder = {
    "head", "hhea", "maxp", "hmtx", "loca", "post", "glyf", "CFF ", "CFF2", "OS/2", "LTSH", "VDMX",
    "hdmx", "cmap", "fpgm", "prep", "cvt ", "sbix", "kern", "name", "gasp", "PCLT", "DSIG", "vhea",
    "vmtx", "CBLC", "CBDT", "GDEF", "GPOS", "GSUB", "COLR", "CPAL", "SVG ", "mort", "JSTF", "BASE"};

} // namespace ot
