#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace glyphsapp {

// The smallest and largest of the numbers added; unset until the first.
struct ValueRange {
    bool set = false;
    double minimum = 0;
    double maximum = 0;

    void add(double value);
};

// The kerning groups of one glyph side: group name -> name atoms of its glyphs, in file order.
using KerningGroups = std::map<std::string, std::vector<std::int32_t>>;

// A design axis as the file lists it.
struct AxisRecord {
    std::string name;
    std::string tag;
    bool hidden = false;
};

// A master as the file gives it, identified by its id.
struct MasterRecord {
    std::string id;
    std::string name;
    std::vector<double> axesValues; // one per axis, in the order of the axes
};

// An OpenType class or feature of the file with its code.
struct CodeRecord {
    bool automatic = false;
    std::string name;
    bool disabled = false;
    std::string code;
    std::string notes;
};

} // namespace glyphsapp
