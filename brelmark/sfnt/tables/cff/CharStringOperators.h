#pragma once

namespace ot {

// Type 2 charstring operator bytes that readers of charstrings look at.
enum CharStringOp : int {
    csHstem = 1,
    csVstem = 3,
    csVmoveto = 4,
    csClosepath = 9,
    csCallsubr = 10,
    csReturn = 11,
    csEscape = 12,
    csEndchar = 14,
    csVsindex = 15,
    csBlend = 16,
    csHstemhm = 18,
    csHintmask = 19,
    csCntrmask = 20,
    csRmoveto = 21,
    csHmoveto = 22,
    csVstemhm = 23,
    csShortInt = 28,
    csCallgsubr = 29,
};

} // namespace ot
