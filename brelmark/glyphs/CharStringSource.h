#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bm {

// What the charstrings of one imported CFF font rely on besides themselves: the subroutines
// they call and the widths their width operands count from. Shared and never changed.
struct CffSourceFont {
    std::vector<std::string> globalSubrs;
    std::vector<std::string> localSubrs;
    double defaultWidthX = 0;
    double nominalWidthX = 0;
};

// The charstring an imported glyph was drawn from, and the digest of what it drew: while
// the glyph's outline, hints and width keep that digest, the export can write the
// charstring back as it came.
struct CharStringSource {
    std::string charString;
    std::uint64_t digest = 0;
    std::shared_ptr<const CffSourceFont> font;
};

} // namespace bm
