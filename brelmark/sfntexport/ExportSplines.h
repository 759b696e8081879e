#pragma once

#include "brelmark/geometry/contours/Node.h"
#include "brelmark/geometry/fitting/ToSpline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bm {
class TrueTypeData;
} // namespace bm

namespace ot {

// The value rounded half away from zero and kept within the signed 16-bit range; NaN gives 0.
std::int16_t roundToInt16(double value);

// Writes the nodes of contours into a TrueType glyph record as integer points: lines and
// quadratic points as they are, cubic segments as quadratic runs within the tolerance.
// Every point widens the record's box; a named node maps its name to its point's index.
class ExportSplines : public bm::ToSpline {
public:
    bm::TrueTypeData &target;
    bm::Point contourStart;
    std::int32_t masterIndex = 0; // the point taken from a row of parallel points
    std::string pendingName;      // the name of the node whose point is added next
    bm::Point handles[2];         // cubic handles since the last on-curve point
    int pendingHandles = 0;
    bool cubicAsOffCurve = false; // cubic handles are written as they are, unconverted

    ExportSplines(bm::TrueTypeData &record, double tolerance);

    void addPoint(const bm::Point &p, bool onCurve);
    void addPointSet(const std::vector<bm::Point> &points, bool onCurve);
    void emitPoint(const bm::Point &p, bool onCurve) override { addPoint(p, onCurve); }
    void emitPoints(const std::vector<bm::Point> &points, bool onCurve) override { addPointSet(points, onCurve); }

    // Takes the next node of a contour (already transformed); `first` for its first node.
    void addNode(const bm::Node &node, const bm::Point &p, bool first);
    // Ends the contour: a pending cubic closes on the contour start.
    void closeContour();

private:
    void finishCubic(const bm::Point &end);
    void flushHandles();
};

} // namespace ot
