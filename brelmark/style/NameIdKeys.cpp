#include "brelmark/style/NameIdKeys.h"

#include <array>

namespace bm {

namespace {
constexpr std::array<const char *, 23> kNameIdKeys{
    "copyright",   "family",      "subfamily",   "uid",          "full",        "tt_version",
    "postscript",  "trademark",   "source",      "designer",     "description", "url_vendor",
    "url_designer", "license",    "url_license", "reserved",     "pref_family", "pref_subfamily",
    "compatible",  "sample_text", "cid",         "wws_family",   "wws_subfamily",
};
} // namespace

std::string nameIdKey(std::uint32_t nameId)
{
    return nameId < kNameIdKeys.size() ? kNameIdKeys[nameId] : std::string();
}

std::int32_t nameIdForKey(std::string_view key)
{
    for (std::size_t i = 0; i < kNameIdKeys.size(); ++i)
        if (key == kNameIdKeys[i])
            return static_cast<std::int32_t>(i);
    return -1;
}

} // namespace bm
