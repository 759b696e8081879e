#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/pens/Transfer.h"

#include <vector>

namespace bm {

// Renders what it receives into a dense polyline: curves become samples and no two
// consecutive points lie much more than five units apart. Closed contours end on their own
// start point; open ones end where they stop.
class TrRender : public Transfer {
public:
    std::vector<Point> &points; // appended to, not owned
    int quality;                // curve sampling quality; also points reserved per node

    TrRender(std::vector<Point> &target, int renderQuality) : points(target), quality(renderQuality) {}
    ~TrRender() override;

    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    void endContour(bool closedByCurve) override;

private:
    bool open_ = false;
    bool started_ = false; // a moveTo has given the contour its start
    Point start_;
};

} // namespace bm
