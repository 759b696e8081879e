#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/records/Layer.h"

#include <cstdint>
#include <vector>

namespace bm {
class Glyph;
}

namespace ot {

class CffIndex;
class CffTokenReader;

// Draws one Type 2 or CFF2 charstring into a glyph's layers: outlines, stems, hint
// replacement, subroutines, flex, accented-character composition and CFF2 blends.
// One interpreter per glyph.
class CharStringInterpreter {
public:
    double nominalWidth = 0;

    CharStringInterpreter(CffTokenReader *reader, bm::Glyph *glyph, const CffIndex *globalSubrs,
                          const CffIndex *localSubrs, bool isCff2);

    // True when the glyph was finished; throws ot::Exception on malformed data.
    bool run();

    // Masters drawn: 1 until the first blend.
    std::int32_t masterCount() const { return static_cast<std::int32_t>(points_.size()); }
    // The layers of the masters once a blend started, in master order (empty before).
    std::vector<bm::Layer> takeMasterLayers();
    // Whether the glyph's advance came from the charstring.
    bool widthSet() const { return widthSet_; }
    double width() const { return width_; }

private:
    CffTokenReader *reader_;
    bm::Glyph *glyph_;
    const CffIndex *globalSubrs_;
    const CffIndex *localSubrs_;
    bool isCff2_;
    bool blending_ = false;
    bool finished_ = false;
    bool widthTaken_ = false;
    bool widthSet_ = false;
    double width_ = 0;
    int depth_ = 0;
    std::int32_t operatorsRun_ = 0;
    std::int32_t hStems_ = 0;
    std::int32_t vStems_ = 0;
    std::int32_t closedNodes_ = 0;
    std::vector<bm::Point> points_;
    std::vector<bm::Contour> open_;
    std::vector<bm::Layer *> layers_;
    std::vector<bm::Layer> masterLayers_;

    bool runLevel();
    bool dispatch(int op);
    void callSubroutine(const CffIndex *subrs);
    void takeWidth(bool oddMeansWidth);
    void stems(bool horizontal);
    void mask(bool hint);
    void endChar();
    void startBlending();
    void arithmetic(int op);

    std::vector<double> operands(std::int32_t j) const;
    void closeContours();
    void moveTo(std::int32_t j, double dx, double dy);
    void lineTo(std::int32_t j, double dx, double dy);
    void curveTo(std::int32_t j, double dx1, double dy1, double dx2, double dy2, double dx3, double dy3);

    void moveOperator(int op);
    void drawOperator(int op);
    void drawMaster(int op, std::int32_t j, const std::vector<double> &a);
    void flex(int op, std::int32_t j, const std::vector<double> &a);
};

} // namespace ot
