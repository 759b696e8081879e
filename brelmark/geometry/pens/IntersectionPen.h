#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/pens/Transfer.h"

namespace bm {

// Finds where a streamed outline crosses the horizontal line y = level: `left` and `right`
// end as the smallest and largest x of a crossing. Curves are flattened; quadratic off-curve
// points are ignored, so a quadratic run counts as the chords between its on-curve points.
class TrIntersect : public Transfer {
public:
    static constexpr double kNoLeft = 100000;
    static constexpr double kNoRight = -100000;

    double left = kNoLeft;
    double right = kNoRight;
    Point current;
    Point start;
    Matrix transform; // applied to every incoming point
    double level = 0;
    bool open = false;

    TrIntersect() = default;
    explicit TrIntersect(double y) : level(y) {}

    // A crossing was found.
    bool crossed() const { return left <= right; }

    void matrix(const Matrix &m) override;
    bool beginContour(int isOpen, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    void closeContour() override;
    bool beginShape(const std::string &name, int contourCount, bool hasPicture) override;
    bool beginLayer(double advanceWidth, double advanceHeight, const std::string &name, bool visible,
                    bool locked, int shapeCount) override;

private:
    // Tests the segment from the current point to p (pen space) and moves there.
    void advanceTo(const Point &p);
};

} // namespace bm
