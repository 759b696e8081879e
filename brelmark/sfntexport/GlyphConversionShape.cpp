#include "brelmark/sfntexport/GlyphConversion.h"

#include "brelmark/glyphs/TrueTypeData.h"
#include "brelmark/sfntexport/ExportSplines.h"
#include "brelmark/sfntexport/PictureOutlines.h"

#include <algorithm>
#include <vector>

namespace ot {

namespace {

enum OpenContourExport : std::uint32_t { ocSkip = 0, ocCloseStraight = 1, ocDuplicate = 2 };

bool sameTrueTypePoint(const bm::TrueTypePoint &a, const bm::TrueTypePoint &b) { return a.x == b.x && a.y == b.y; }

// An open contour drawn forward and back over itself: A B C D becomes A B C D C B.
void appendReturnPath(std::vector<bm::Node> &nodes)
{
    const std::size_t n = nodes.size();
    for (std::size_t i = n - 1; i-- > 1;)
        nodes.push_back(nodes[i]);
}

// A closed contour that starts on a cubic handle starts at its first on-curve node instead,
// so that every cubic has a start point; without one, the handles become quadratic points.
void startContourOnCurve(std::vector<bm::Node> &nodes)
{
    if (nodes.front().kind != bm::bmCURVE)
        return;
    const auto onCurve = std::find_if(nodes.begin(), nodes.end(), [](const bm::Node &n) { return n.isOnCurve(); });
    if (onCurve == nodes.end()) {
        for (bm::Node &n : nodes)
            n.kind = bm::bmOFFCURVE;
        return;
    }
    std::rotate(nodes.begin(), onCurve, nodes.end());
}

// The last node is on-curve and lands on the first node's integer point.
bool hasExplicitClosingNode(const bm::Contour &contour, const bm::Matrix &full)
{
    const bm::Node &last = contour.nodes.back();
    const bm::Point a = full.map(contour.nodes.front().point);
    const bm::Point b = full.map(last.point);
    return last.isOnCurve() && roundToInt16(a.x) == roundToInt16(b.x) && roundToInt16(a.y) == roundToInt16(b.y);
}

// Names that pointed at removed points move to the point at `to`, or go when `to` is -1.
void remapNamesFrom(bm::TrueTypeData &record, std::int32_t from, std::int32_t to)
{
    for (auto it = record.pointsMap.begin(); it != record.pointsMap.end();) {
        if (it->second < from) {
            ++it;
        } else if (to >= 0) {
            it->second = to;
            ++it;
        } else {
            it = record.pointsMap.erase(it);
        }
    }
}

} // namespace

void GlyphConversion::convertShape(const bm::Shape &input, bm::TrueTypeData &record, const bm::Matrix &matrix)
{
    const bm::WriterOptions &o = options_.writerOptions;
    const int counted = o.OpenContours != ocSkip ? static_cast<int>(input.contours.size()) : input.countContours();
    const bm::Shape *shape = &input;
    if (counted == 0) {
        if (input.picture.isEmpty())
            return;
        shape = bm::outlineForExport(input, o.SBIX, o.tracePictures != 0, true, pictureScratch_);
        if (!shape)
            return;
    }
    const bm::Matrix full = shape->matrix.multiplied(matrix);
    const bool positive = drawsCounterClockwise(*shape, full); // as written
    bool mismatch = false;
    if (record.endpoint.empty())
        firstShapeDirection_ = positive;
    else
        mismatch = positive != firstShapeDirection_;
    const bool reverse = (directionFlag_ && positive) != mismatch;

    ExportSplines pen(record, o.conversionTolerance);
    pen.cubicAsOffCurve = o.OutlineConversion == 2;
    for (const bm::Contour &contour : shape->contours)
        convertContour(pen, contour, full, reverse);
}

void GlyphConversion::convertContour(ExportSplines &pen, const bm::Contour &contour, const bm::Matrix &full,
                                     bool reverse)
{
    const std::uint32_t openMode = options_.writerOptions.OpenContours;
    if (contour.nodes.size() < 2 || (contour.open && openMode == ocSkip))
        return;
    bm::Contour work = contour;
    if (reverse)
        work.reverse();
    std::vector<bm::Node> nodes(work.nodes.begin(), work.nodes.end());
    for (bm::Node &node : nodes)
        node.point = full.map(node.point);
    const bool checkClosingDuplicate = !contour.open && !hasExplicitClosingNode(contour, full);
    if (contour.open && openMode == ocDuplicate)
        appendReturnPath(nodes);
    if (!contour.open && !pen.cubicAsOffCurve)
        startContourOnCurve(nodes);
    bm::TrueTypeData &record = pen.target;
    const auto first = static_cast<std::int32_t>(record.points.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        pen.addNode(nodes[i], nodes[i].point, i == 0);
    pen.closeContour();
    auto count = static_cast<std::int32_t>(record.points.size()) - first;
    if (checkClosingDuplicate && count >= 3 && record.points.back().onCurve()
        && sameTrueTypePoint(record.points.back(), record.points[static_cast<std::size_t>(first)])) {
        record.points.pop_back();
        --count;
        remapNamesFrom(record, first + count, first);
    }
    if (count >= 2) {
        record.endpoint.push_back(static_cast<std::uint16_t>(first + count - 1));
        return;
    }
    // Too little is left to draw: the contour goes with its points.
    record.points.resize(static_cast<std::size_t>(first));
    remapNamesFrom(record, first, -1);
    record.updateBoundingBox();
}

} // namespace ot
