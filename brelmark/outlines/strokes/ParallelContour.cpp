#include "brelmark/outlines/strokes/ParallelContour.h"

#include "brelmark/outlines/pens/ContourBuilder.h"
#include "brelmark/geometry/fitting/ConvertoToCurvesFilter.h"
#include "brelmark/geometry/fitting/CurveSplitFilters.h"

#include <iterator>

namespace bm {

namespace {

// Quadratic runs are fitted into cubics this closely (squared distance).
constexpr double kParallelFitTolerance = 5;
// A closing line or move node nearer than this (squared) to the first node is dropped.
constexpr double kParallelClosingNodeSquared = 0.25;
// A closing line shorter than this (squared) needs no piece of its own at the end.
constexpr double kParallelClosingLineSquared = 5;

// Drops a last on-curve node that merely comes back to the first; a cubic that ended there
// stays as the closing curve of its trailing handles.
void dropParallelClosingNode(Contour &c)
{
    const Node &last = c.nodes.back();
    if (last.isOnCurve() && squaredDistance(last.point, c.nodes.front().point) < kParallelClosingNodeSquared)
        c.nodes.pop_back();
}

// The segments between the on-curve nodes; two cubic handles before a node make a curve.
// Trailing handles of a closed contour make its closing curve, otherwise a closing line runs
// back to the first node unless the last node repeats it.
std::vector<ParallelContour::Piece> parallelPieces(const Contour &c, ParallelContour::Piece &closing,
                                                   bool &hasClosing)
{
    std::vector<ParallelContour::Piece> pieces;
    std::vector<Point> handles;
    Point current = c.nodes.front().point;
    for (auto it = std::next(c.nodes.begin()); it != c.nodes.end(); ++it) {
        if (it->kind == bmCURVE) {
            handles.push_back(it->point);
            continue;
        }
        if (!it->isOnCurve())
            continue;
        ParallelContour::Piece piece{current, current, it->point, it->point, handles.size() == 2};
        if (piece.curve) {
            piece.handle1 = handles[0];
            piece.handle2 = handles[1];
        }
        pieces.push_back(piece);
        handles.clear();
        current = it->point;
    }
    const Point first = c.nodes.front().point;
    closing = ParallelContour::Piece{current, current, first, first, handles.size() == 2};
    if (closing.curve) {
        closing.handle1 = handles[0];
        closing.handle2 = handles[1];
    }
    hasClosing = !c.open && (closing.curve || !fuzzyEqualPoint(current, first));
    return pieces;
}

} // namespace

ParallelContour::ParallelContour(const Contour &contour) { setContour(contour); }

void ParallelContour::setContour(const Contour &contour)
{
    result = Contour();
    source = Contour();
    ContourBuilder captured;
    NoIflectionsFilter noInflections(captured);
    NoExtremaFilter noExtrema(noInflections);
    ConvertoToCurvesFilter toCurves(noExtrema, kParallelFitTolerance);
    contour.transferTo(toCurves);
    source = captured.result;
    closed = source.open ? 0 : 1;
    output.reset();
    restartOutput();
}

void ParallelContour::restartOutput()
{
    if (!output) {
        output = std::make_unique<Builder>();
        output->skipDegenerate = true;
    }
    output->beginContour(closed ? 0 : 1, -1);
}

void ParallelContour::run()
{
    if (source.nodes.size() < 2)
        return;
    // Every run draws a fresh contour, so one set-up can serve both sides.
    restartOutput();
    Contour work = source;
    runDx_ = dx;
    runDy_ = dy;
    runJoin_ = dx < 0 || dy < 0 ? 2 : joinStyle;
    const bool reversed = dx < 0 && dy < 0;
    if (reversed) {
        work.reverse();
        runDx_ = -dx;
        runDy_ = -dy;
    }
    if (closed)
        dropParallelClosingNode(work);
    Piece closing;
    bool hasClosing = false;
    const std::vector<Piece> pieces = parallelPieces(work, closing, hasClosing);
    walk(pieces, hasClosing ? &closing : nullptr);
    result = *output->currentContour;
    output->endContour(false);
    if (reversed)
        result.reverse();
    result.removeClosingDuplicate(true);
    result.autoSmooth();
}

void ParallelContour::walk(const std::vector<Piece> &pieces, const Piece *closing)
{
    std::size_t next = 0;
    if (closing) {
        // The closing segment leads into the first node: its offset end starts the contour.
        previous_ = setUp(*closing);
        pendingMove = 1;
    } else if (!pieces.empty()) {
        previous_ = setUp(pieces[0]);
        pendingMove = 0;
        output->moveTo(previous_.offsetStart, 0);
        next = 1;
    } else {
        return;
    }
    for (; next < pieces.size(); ++next)
        joinNext(setUp(pieces[next]));
    // The output closes back to its start by a line of its own: a closing line long enough to
    // turn a corner is joined but not drawn, a closing curve is joined and drawn.
    const Point current = pieces.empty() ? closing->start : pieces.back().end;
    const bool longClosingLine =
        closing && !closing->curve && squaredDistance(closing->end, current) >= kParallelClosingLineSquared;
    if (longClosingLine || (closing && closing->curve))
        joinNext(setUp(*closing));
    if (!longClosingLine)
        flushPrevious();
}

ParallelSegment ParallelContour::setUp(const Piece &piece) const
{
    if (piece.curve)
        return ParallelSegment::cubic(piece.start, piece.handle1, piece.handle2, piece.end, runDx_, runDy_);
    return ParallelSegment::line(piece.start, piece.end, runDx_, runDy_);
}

} // namespace bm
