#include "brelmark/records/Layer.h"

#include "brelmark/geometry/curves/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bm {

namespace {

bool layerHintsMatch(const Hint &stored, const Hint &wanted)
{
    if (stored.horizontal != wanted.horizontal)
        return false;
    // Linked hints are identified by their nodes, free ones by position and width.
    if (!stored.point0.empty())
        return !wanted.point0.empty() && stored.point0 == wanted.point0 && stored.point1 == wanted.point1;
    return std::fabs(stored.v - wanted.v) <= kCoincidentTolerance
           && std::fabs(stored.dv - wanted.dv) <= kCoincidentTolerance;
}

} // namespace

std::int32_t Layer::countHints(bool horizontal) const
{
    return static_cast<std::int32_t>(std::count_if(
        hints.begin(), hints.end(), [horizontal](const Hint &h) { return h.horizontal == horizontal; }));
}

void Layer::removeHints(bool horizontal)
{
    hints.erase(std::remove_if(hints.begin(), hints.end(),
                               [horizontal](const Hint &h) { return h.horizontal == horizontal; }),
                hints.end());
}

std::int32_t Layer::findHint(const Hint &hint) const
{
    for (std::size_t i = 0; i < hints.size(); ++i)
        if (layerHintsMatch(hints[i], hint))
            return static_cast<std::int32_t>(i);
    return -1;
}

void Layer::prepareNodeNames()
{
    if (hints.empty() || hintsProgram.empty())
        return;
    int ordinal = 0;
    for (HintCommand &command : hintsProgram) {
        if (command.code != hcReplace)
            continue;
        ++ordinal;
        if (command.index < 0)
            continue;
        Node *node = findNode(command.index);
        if (!node)
            continue;
        if (node->name.empty()) {
            char text[24];
            std::snprintf(text, sizeof text, "hr%.2d", ordinal);
            node->name = text;
        }
        command.pointName = node->name;
    }
}

} // namespace bm
