#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "RecordingTransfer.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace bmtest {

// One node of a contour written inline in a test: kind, x, y.
struct NodeSpec {
    std::int32_t kind;
    double x;
    double y;
};

inline bm::Contour makeContour(std::initializer_list<NodeSpec> specs, bool open = false)
{
    bm::Contour contour(open);
    for (const NodeSpec &s : specs)
        contour.nodes.emplace_back(s.kind, bm::Point(s.x, s.y));
    return contour;
}

// "kind x y" per node, for comparing whole node lists in one assertion.
inline std::vector<std::string> nodeTexts(const bm::Contour &contour)
{
    std::vector<std::string> texts;
    for (const bm::Node &n : contour.nodes)
        texts.push_back(std::to_string(n.kind) + " " + pointText(n.point));
    return texts;
}

} // namespace bmtest
