#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bm {

// A stem hint: an edge position and a width, linked to the nodes on its two edges.
struct Hint {
    std::string name;
    double v = 0;  // first edge
    double dv = 0; // width; negative and ghost widths follow the hinting edge rules
    std::string point0; // name of the node on the first edge
    std::string point1; // name of the node on the second edge
    double p0 = 0; // extent along the hint's direction
    double p1 = 0;
    std::vector<std::int32_t> points0; // running node indices on the first edge
    std::vector<std::int32_t> points1; // running node indices on the second edge
    bool horizontal = false; // edges are y values
};

// Hint command codes; scripts show them as "none", "hintH", "hintV" and "replace".
enum HintCommandCode : std::int32_t {
    hcNone = 0,
    hcHintH = 1,
    hcHintV = 2,
    hcReplace = 3,
};

// One step of a hint replacement program.
struct HintCommand {
    std::int32_t code = hcNone;
    std::int32_t index = -1; // hint index for hintH/hintV, node index for replace
    std::int32_t subrIndex = -1; // -1 when unused
    std::string pointName;
};

} // namespace bm
