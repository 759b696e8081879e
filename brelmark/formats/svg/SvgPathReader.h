#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/records/Shape.h"

#include <string_view>

namespace svg {

// Builds contours from SVG drawing steps in user space: cubic curves as handle pairs,
// quadratic curves as off-curve points, arcs as cubic pieces. A closed sub-path drops the
// node that repeats its start; a sub-path left open becomes an open contour.
class PathBuilder {
public:
    explicit PathBuilder(bm::ContourList &out) : out_(out) {}
    ~PathBuilder() { finishOpen(); }
    PathBuilder(const PathBuilder &) = delete;
    PathBuilder &operator=(const PathBuilder &) = delete;

    const bm::Point &pen() const { return pen_; }
    void moveTo(const bm::Point &p);
    void lineTo(const bm::Point &p);
    void cubicTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p);
    void quadTo(const bm::Point &q, const bm::Point &p);
    // The elliptical arc of the path syntax; rotation in degrees.
    void arcTo(double rx, double ry, double rotation, bool largeArc, bool sweep, const bm::Point &p);
    void close();
    // Ends the current sub-path as an open contour (when it draws anything).
    void finishOpen();

private:
    bm::ContourList &out_;
    bm::Contour current_;
    bm::Point start_;
    bm::Point pen_;

    void begin();
};

// The contours of SVG path data ("d"). Drawing stops at the first error, keeping what
// came before it, as SVG renderers do.
void readPathData(std::string_view d, bm::ContourList &out);

} // namespace svg
