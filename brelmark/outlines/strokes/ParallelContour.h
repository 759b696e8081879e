#pragma once

#include "brelmark/builder/Builder.h"
#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/strokes/ParallelSegment.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bm {

// Makes, from one contour, a contour running beside it: every point moves along the normal of
// the outline, its x part scaled by dx and its y part by dy (unequal distances act like an
// elliptical pen). Positive distances go to the RIGHT of the direction of travel, whereas
// bm_path_offset takes positive distances to the left. Corners get round (joinStyle 0), mitred
// or cut joins (1 and 2 choose between miter and an extended bevel); where the offset folds
// over itself at an inner corner the two pieces are cut at their crossing.
//
// Set dx, dy and joinStyle, then setContour and run; the result is in `result`.
class ParallelContour {
public:
    Contour result; // made by the last run
    Contour source; // the input in cubic pieces without inner extremes or inflections
    double dx = 20;
    double dy = 20;
    int joinStyle = 0;
    std::unique_ptr<Builder> output; // the result is drawn into its current contour
    std::uint8_t closed = 0;
    std::uint8_t pendingMove = 0; // the next emitted point starts the contour

    ParallelContour() = default;
    explicit ParallelContour(const Contour &contour);

    void setContour(const Contour &contour);
    // Negative distances switch the join style to 2 for the run; both negative run along the
    // reversed source, which gives the other side.
    void run();

    // A source segment before set-up: a cubic, or a line when `curve` is false.
    struct Piece {
        Point start;
        Point handle1;
        Point handle2;
        Point end;
        bool curve = false;
    };

private:
    void restartOutput();
    void walk(const std::vector<Piece> &pieces, const Piece *closing);
    ParallelSegment setUp(const Piece &piece) const;
    void joinNext(ParallelSegment current);
    void innerCorner(ParallelSegment &current);
    void outerCorner(ParallelSegment &current, double sine, double cosine);
    void gentleCorner(ParallelSegment &current);
    void flushPrevious();
    void emitCurve(const Curve &c);

    ParallelSegment previous_;
    double runDx_ = 0;
    double runDy_ = 0;
    int runJoin_ = 0;
};

} // namespace bm
