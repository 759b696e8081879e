#pragma once

#include <cstdint>
#include <vector>

namespace ot {

// A range of one axis in axis values.
struct AxisCondition {
    std::uint16_t axisIndex = 0;
    double minimum = 0;
    double maximum = 0;
};

// A region of the design space: every condition holds.
using ConditionSet = std::vector<AxisCondition>;

// Fewer conditions first; then the first differing condition decides by axis index, then
// by minimum. Sets that differ first in a maximum are unordered (sort stably).
bool lessConditionSet(const ConditionSet &a, const ConditionSet &b);

// Sorts the conditions of each set and the sets, then merges single-axis ranges of one
// axis that touch or overlap.
void normalizeConditionSets(std::vector<ConditionSet> &sets);

} // namespace ot
