#include "model/contours/PackedNodes.h"

#include "model/contours/NodeTypes.h"

#include <algorithm>

namespace curve_runs {

bool isCurve(const PackedNodeRecord &node)
{
    return (node.state & NodeType::Curve) != 0;
}

// Where the scan starts: just after a node that is not a handle, so that on a closed
// contour no run is cut in two. -1 when every node is a handle.
int scanStart(const std::vector<PackedNodeRecord> &records, bool closed)
{
    const int count = int(records.size());
    if (!closed)
        return std::any_of(records.begin(), records.end(), [](const PackedNodeRecord &n) { return !isCurve(n); })
                   ? 0
                   : -1;
    for (int i = count - 1; i >= 0; --i) {
        if (!isCurve(records[std::size_t(i)]))
            return (i + 1) % count;
    }
    return -1;
}

} // namespace curve_runs

void normalizeCurveRuns(std::vector<PackedNodeRecord> &records, bool closed)
{
    const int count = int(records.size());
    const int start = curve_runs::scanStart(records, closed);
    if (start < 0) {
        records.clear();
        return;
    }
    std::vector<bool> dropped(std::size_t(count), false);
    int step = 0;
    while (step < count) {
        const int first = (start + step) % count;
        int length = 0;
        while (step + length < count && curve_runs::isCurve(records[std::size_t((first + length) % count)]))
            ++length;
        if (length == 1) {
            quint16 &state = records[std::size_t(first)].state;
            state = static_cast<quint16>((state & 0xFF80) | NodeType::Off);
        }
        for (int k = 0; k < length - 2; ++k)
            dropped[std::size_t((first + k) % count)] = true;
        step += std::max(length, 1);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!dropped[i])
            records[kept++] = records[i];
    }
    records.resize(kept);
}
