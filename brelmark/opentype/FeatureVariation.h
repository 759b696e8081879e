#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace otl {

// A feature variation record of a GSUB table: the substitutions that apply where every
// condition holds.
struct FeatureVariation {
    // A range of one axis in normalized coordinates.
    struct Condition {
        std::uint16_t axisIndex = 0;
        double minimum = 0;
        double maximum = 0;
    };

    std::vector<Condition> conditions;
    std::map<std::string, std::string> substitutions; // input glyph name -> output glyph name
};

} // namespace otl
