#pragma once

#include "brelmark/geometry/pens/Transfer.h"

#include <string>
#include <vector>

namespace bmtest {

// Records the contour-level calls it receives as short texts, e.g. "moveTo 0 0 s0".
// Begin operations answer `accept`, so a test can also check the skipping rules.
class RecordingTransfer : public bm::Transfer {
public:
    std::vector<std::string> calls;
    bool accept = true;

    bool beginContour(int open, int nodeCount) override;
    void moveTo(const bm::Point &p, int smooth) override;
    void lineTo(const bm::Point &p, int smooth) override;
    void offCurve(const bm::Point &p, int smooth) override;
    void curveTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p, int smooth) override;
    void nodeName(const std::string &name) override;
    void closeContour() override;
    void endContour(bool closedByCurve) override;
    bool beginShape(const std::string &name, int contourCount, bool hasPicture) override;
    void pen(const bm::Brush &brush) override;
    void body(const bm::Brush &brush) override;
    void matrix(const bm::Matrix &m) override;
    void opacity(double value) override;
    void picture(const bm::Bitmap &bitmap) override;
    void endShape() override;
};

// Short text of a point as the recorder writes it ("x y", numbers in shortest form).
std::string pointText(const bm::Point &p);

} // namespace bmtest
