#pragma once

#include <cstdint>
#include <string>

namespace ot {

// The name-dictionary key of an imported name ID: the model's key for IDs 0 to 22, and keys
// of their own for the palette names (23, 24) and the variations PostScript prefix (25),
// which the model's keys leave out; empty for other IDs.
std::string importNameKey(std::uint16_t nameId);
// The key of a localized name: the name key, "#" and the decimal language ID.
std::string localizedNameKey(std::uint16_t nameId, std::uint16_t languageId);

} // namespace ot
