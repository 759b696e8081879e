#pragma once

#include "brelmark/geometry/pens/StemProgram.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bm {

// Pixel sizes a stem program covers: pixel index k holds the size at which the stem is
// k + 1 pixels wide (program key k + 1).
constexpr int kStemProgramSizes = 8;

// A standard stem of the font's hinting data.
struct Stem {
    std::string name;
    double width = 0; // font units
    StemProgram program;

    // Pixels per em at which the stem reaches pixel index k: the program's entry when set,
    // else computed from the width; 0 for a zero width or an index outside the table.
    std::int16_t ppm(double unitsPerEm, int k) const;
    void fillProgram(double unitsPerEm, std::array<std::int32_t, kStemProgramSizes> &sizes) const;
    // With keep, an existing entry stays.
    void setProgram(int k, std::int16_t value, bool keep);
    std::int32_t intWidth() const;
};

// Computes the programs of all stems for pixel indexes 1 to 4, giving stems of nearly the
// same size one common size.
void generateStemPrograms(std::vector<Stem> &horizontal, std::vector<Stem> &vertical, double unitsPerEm,
                          bool keep);

} // namespace bm
