#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bm {

// The key under which a style keeps the name-table string of an OpenType name ID
// (0 to 22); empty for other IDs.
std::string nameIdKey(std::uint32_t nameId);
// The ID of the key; -1 when it is none of the keys.
std::int32_t nameIdForKey(std::string_view key);

} // namespace bm
