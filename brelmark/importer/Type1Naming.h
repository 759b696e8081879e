#pragma once

#include <string>

namespace bm {

// The names a Type 1 font gives itself.
struct Type1Names {
    std::string fullName;
    std::string fontName; // the PostScript name
    std::string familyName;
    std::string weight;
};

// The naming facts of a Type 1 font's metrics sidecar files (AFM with INF, else PFM).
struct SidecarNames {
    std::string fullName;   // from the AFM
    std::string familyName; // from the AFM
    std::string msMenuName; // from the INF
    bool bold = false;
    bool italic = false;
    std::string panose;
};

} // namespace bm
