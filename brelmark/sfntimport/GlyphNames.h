#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace ot {

// Per base name, the next numeric suffix worth trying; shared by every call of one
// naming pass so that many equal names cost linear time.
using UniqueNameCounters = std::unordered_map<std::string, std::uint32_t>;

// The name when names lacks it; otherwise the name without a final "." and digits (or a
// final lone "."), followed by "." and the first free number from 1: a gives a.1, a.1
// gives a.2 when a.1 is taken, a.sc gives a.sc.1. Numbers once found taken are not tried
// again, which is sound while names only grows.
std::string uniqueGlyphName(const std::map<std::string, std::int32_t> &names, const std::string &name,
                            UniqueNameCounters &counters);

} // namespace ot
