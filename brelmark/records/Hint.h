#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bm {

struct Matrix;
struct Point;

// Widths that mark a ghost hint without a name: -20 for a top edge, -21 for a bottom edge.
constexpr double kGhostTopWidth = -20;
constexpr double kGhostBottomWidth = -21;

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

    // A named hint whose second node is missing or negative, or an unnamed horizontal hint
    // with a ghost width.
    bool isGhost() const;
    // Which edge the point lies on within tolerance: 1 low, 2 high, 3 between them, 0 none.
    // A ghost hint has only its low edge.
    int edgeOf(const Point &p, double tolerance) const;
    // The hint carried through m, as decomposition moves a component's hints into the glyph.
    Hint transformed(const Matrix &m) const;
};

double hintLowEdge(const Hint &hint);
double hintHighEdge(const Hint &hint);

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
