#pragma once

#include "brelmark/geometry/contours/NodeStorage.h"
#include "brelmark/geometry/curves/Point.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>

namespace bm {

// Node kinds; kinds below bmOFFCURVE are on-curve.
enum NodeKind : std::int32_t {
    bmMOVE = 0,     // starts a sub-path
    bmLINE = 1,     // on-curve point
    bmOFFCURVE = 2, // off-curve point of a quadratic run
    bmCURVE = 3,    // handle of a cubic segment
};

// Node flag bits.
enum NodeFlag : std::uint32_t {
    nfInterpolatedX = 1,
    nfInterpolatedY = 2,
    nfG2 = 4,
    nfSelected = 8,
};

struct Node {
    std::int32_t kind = bmLINE;
    std::uint32_t flags = 0;
    Point point;
    bool smooth = false;
    std::string name;

    Node() = default;
    Node(std::int32_t kind_, const Point &point_, bool smooth_ = false)
        : kind(kind_), point(point_), smooth(smooth_) {}

    bool isOnCurve() const { return kind < bmOFFCURVE; }
    // x or y lies more than the coincident tolerance from its rounded value.
    bool hasFractionalPosition() const;
    // The debug dump element.
    void writeXml(std::ostream &out) const;
};

using NodeList = std::list<Node, PooledAllocator<Node>>;
using NodeIter = NodeList::iterator;
using NodeConstIter = NodeList::const_iterator;

} // namespace bm
