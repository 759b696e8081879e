#include "model/shapes/CoincidentNodeRuns.h"

#include "model/contours/Contour.h"

#include <cmath>

namespace coincident_runs {

bool coincides(const mvNode &node, const QPointF &start, double tolerance)
{
    const QPointF d = node.position() - start;
    return node.isOn() && std::abs(d.x()) + std::abs(d.y()) <= tolerance;
}

// The run that starts at index: the start followed by the nodes accepted after it.
mvNodeList runFrom(const mvNodeList &nodes, int index, bool closed, double tolerance)
{
    const int count = nodes.size();
    const int reach = closed ? count - 3 : count - 1 - index;
    const QPointF start = nodes.at(index).position();
    mvNodeList run{nodes.at(index)};
    for (int step = 1; step <= reach; ++step) {
        const mvNode &node = nodes.at((index + step) % count);
        if (!coincides(node, start, tolerance))
            break;
        run.append(node);
    }
    return run;
}

} // namespace coincident_runs

bool findCoincidentNodeRuns(const mvContour &contour, QList<mvNodeList> &runs, double tolerance)
{
    const mvNodeList &nodes = contour.nodes();
    const bool closed = contour.closed();
    int index = 0;
    while (index < nodes.size()) {
        if (!nodes.at(index).isOn()) {
            ++index;
            continue;
        }
        const mvNodeList run = coincident_runs::runFrom(nodes, index, closed, tolerance);
        if (run.size() > 1)
            runs.append(run);
        index += run.size();
    }
    return !runs.isEmpty();
}
