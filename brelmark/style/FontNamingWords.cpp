#include "brelmark/style/FontNaming.h"

#include "brelmark/style/StyleWords.h"

namespace bm {

std::int32_t FontNaming::findStyleWord(std::string_view name)
{
    std::int64_t length = 0;
    std::int32_t value = 0;
    return weightClassFromName(name, length, value) >= 0 ? value : 0;
}

bool FontNaming::isStyleWord(std::string_view name)
{
    std::int64_t length = 0;
    std::int32_t value = 0;
    return slopeFromName(name, length, value) >= 0 && value != 0;
}

} // namespace bm
