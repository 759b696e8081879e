#pragma once

#include <map>
#include <string>
#include <vector>

namespace glyphsapp {

// A value of an XML property list: a text (strings, numbers, booleans, dates and data all
// keep their text form), a list or a map ordered by key.
struct PlistVariant {
    enum class Kind { Text, List, Map };

    Kind kind = Kind::Text;
    std::string text;
    std::vector<PlistVariant> list;
    std::map<std::string, PlistVariant> map;
};

using PlistVariantMap = std::map<std::string, PlistVariant>;

} // namespace glyphsapp
