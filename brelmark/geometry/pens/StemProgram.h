#pragma once

#include <cstdint>
#include <map>

namespace bm {

// Per-size program of a stem or zone: pixel count -> pixels per em at which it is reached.
using StemProgram = std::map<std::uint16_t, std::int16_t>;

} // namespace bm
