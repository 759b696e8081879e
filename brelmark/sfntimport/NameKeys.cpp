#include "brelmark/sfntimport/NameKeys.h"

#include "brelmark/style/NameIdKeys.h"

namespace ot {

std::string importNameKey(std::uint16_t nameId)
{
    switch (nameId) {
    case 23:
        return "light_palette";
    case 24:
        return "dark_palette";
    case 25:
        return "variations_postscript_prefix";
    default:
        return bm::nameIdKey(nameId);
    }
}

std::string localizedNameKey(std::uint16_t nameId, std::uint16_t languageId)
{
    return importNameKey(nameId) + '#' + std::to_string(languageId);
}

} // namespace ot
