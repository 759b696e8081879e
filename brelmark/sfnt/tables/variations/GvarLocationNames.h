#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bm {
class Axes;
}

namespace ot {

using LocationValues = std::map<std::string, double>; // axis short name to user value

// ":wt=400,wd<100" read into its key-value pieces; none when no piece holds one of the
// operators "=<>". Pieces are split at ',', ';' and blanks.
std::optional<LocationValues> parseLocationName(std::string_view name);

// Location names ordered by their axis values, last axis first, smaller first; names
// that agree on every axis (or a design space without axes) fall back to text order.
bool locationNameLess(bm::Axes &designSpace, const std::string &a, const std::string &b);

} // namespace ot
