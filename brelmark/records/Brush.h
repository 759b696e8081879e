#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/records/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bm {

// Brush kinds; scripts show them as "Empty", "Solid" and "Gradient".
enum BrushKind : std::int32_t {
    bkEmpty = 0,
    bkSolid = 1,
    bkGradient = 2,
};

struct GradientStop {
    double position = 0; // 0..1 along the gradient
    Color color;
};

struct Gradient {
    std::int64_t kind = 0; // 0 none, 1 linear
    Matrix matrix;         // maps start and end into shape coordinates
    std::vector<GradientStop> stops;
    double reserved1 = 0;
    double reserved2 = 0;
    Point start;
    Point end;

    // Moves coincident stops 0.001 apart, for paint systems that reject equal positions.
    static void separateStops(std::vector<GradientStop> &stops);
    // Brings stops that separateStops moved apart back together.
    void mergeStops();
};

// Outline or fill paint of a shape. The arithmetic combines the kind, the size and the
// solid colour only; gradient and name never take part.
struct Brush {
    std::int32_t kind = bkEmpty;
    Point size{1, 0};
    Color solid;
    Gradient gradient;
    std::string name;

    Brush() = default;
    Brush(std::int32_t kind_, const Color &solid_) : kind(kind_), solid(solid_) {}

    Brush operator+(const Brush &other) const;
    Brush operator-(const Brush &other) const;
    Brush &operator+=(const Brush &other);
    Brush &operator-=(const Brush &other);
    // A factor of exactly 1 keeps the whole brush; any other drops gradient and name.
    Brush operator*(double f) const;
    Brush &operator*=(double f);
};

} // namespace bm
