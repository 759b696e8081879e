#include "brelmark/records/OutlineBlend.h"

#include "brelmark/geometry/blending/BlendPathFinder.h"
#include "brelmark/geometry/contours/ContourKeys.h"
#include "brelmark/geometry/curves/Tolerances.h"
#include "brelmark/records/Shape.h"

namespace bm {

namespace {

constexpr double kShapeNegativeKeyShift = 10000;

// The contours of a pair cut into the same number of pieces, and their blend.
struct BlendPieces {
    std::vector<Curve> a;
    std::vector<Curve> blended;
};

// Walks the matched samples and cuts both contours at every node of either one.
class PairPieceCutter {
public:
    PairPieceCutter(const BlendPathFinder &finder, double tx, double ty) : f_(finder), tx_(tx), ty_(ty) {}

    BlendPieces cut()
    {
        const std::vector<BlendPathPair> &path = f_.path;
        u_ = f_.samplesA[std::size_t(path.front().first)].segment;
        v_ = f_.samplesB[std::size_t(path.front().second)].segment;
        int lastA = 0;
        int lastB = 0;
        for (std::size_t k = 1; k < path.size(); ++k) {
            const BlendSample &sa = f_.samplesA[std::size_t(path[k].first)];
            const BlendSample &sb = f_.samplesB[std::size_t(path[k].second)];
            lastA = sa.segment;
            lastB = sb.segment;
            step(sa, sb);
        }
        emit(endPiece(f_.segmentsA, lastA, u_, e_), endPiece(f_.segmentsB, lastB, v_, f0_));
        return std::move(pieces_);
    }

private:
    const BlendPathFinder &f_;
    double tx_, ty_;
    double e_ = 0, f0_ = 0; // start parameters on A's and B's current segments
    int u_ = 0, v_ = 0;     // segments whose end was last emitted
    BlendPieces pieces_;

    // The rest of a segment up to its node; a point piece when that end was already emitted.
    static Curve endPiece(const BlendSegments &segments, int segment, int &lastEnded, double &start)
    {
        if (segment == lastEnded)
            start = 1;
        const Curve piece = pieceToEnd(segments[std::size_t(segment)], start);
        start = 0;
        lastEnded = segment;
        return piece;
    }

    void step(const BlendSample &sa, const BlendSample &sb)
    {
        if (sa.isNode() && sb.isNode()) {
            const Curve b = endPiece(f_.segmentsB, sb.segment, v_, f0_);
            emit(endPiece(f_.segmentsA, sa.segment, u_, e_), b);
        } else if (sa.isNode()) {
            if (sa.segment == u_)
                return;
            const Curve b = f_.segmentsB[std::size_t(sb.segment)].segment(f0_, sb.t);
            f0_ = sb.t;
            emit(endPiece(f_.segmentsA, sa.segment, u_, e_), b);
        } else if (sb.isNode()) {
            if (sb.segment == v_)
                return;
            const Curve b = endPiece(f_.segmentsB, sb.segment, v_, f0_);
            const Curve a = f_.segmentsA[std::size_t(sa.segment)].segment(e_, sa.t);
            e_ = sa.t;
            emit(a, b);
        }
    }

    void emit(const Curve &a, const Curve &b)
    {
        pieces_.a.push_back(a);
        pieces_.blended.push_back(blendSegment(a, b, tx_, ty_));
    }
};

void appendPieceNodes(Contour &contour, const Curve &piece, bool straight)
{
    if (!straight) {
        contour.nodes.emplace_back(bmCURVE, piece.q1);
        contour.nodes.emplace_back(bmCURVE, piece.q2);
    }
    contour.nodes.emplace_back(bmLINE, piece.q3);
}

void rebuildFromPieces(Contour &rebuiltB, Contour &out, const BlendPieces &pieces)
{
    for (Contour *contour : {&rebuiltB, &out}) {
        contour->nodes.clear();
        contour->open = false;
    }
    rebuiltB.nodes.emplace_back(bmMOVE, pieces.a.front().q0);
    out.nodes.emplace_back(bmMOVE, pieces.blended.front().q0);
    for (std::size_t k = 0; k < pieces.a.size(); ++k) {
        const Curve &a = pieces.a[k];
        const Curve &b = pieces.blended[k];
        const bool straight = a.isFlat(kFlatnessTolerance) && b.isFlat(kFlatnessTolerance);
        if (straight && fuzzyEqualPoint(b.q3, b.q0) && fuzzyEqualPoint(a.q3, a.q0))
            continue;
        appendPieceNodes(rebuiltB, a, straight);
        appendPieceNodes(out, b, straight);
    }
}

std::vector<Contour> closedContoursUnder(const Shape &shape)
{
    std::vector<Contour> row;
    for (const Contour &contour : shape.contours)
        if (!contour.open)
            row.push_back(contour.transformedCopy(shape.matrix));
    return row;
}

std::vector<const Contour *> contourPointers(const std::vector<Contour> &row)
{
    std::vector<const Contour *> pointers;
    for (const Contour &contour : row)
        pointers.push_back(&contour);
    return pointers;
}

ContourKeyRow shapeContourKeys(const std::vector<Contour> &row, double kx, double ky)
{
    std::vector<Point> centres;
    for (const Contour &contour : row)
        centres.push_back(contour.midPoint().scaled(kx, ky));
    return keyContours(contourPointers(row), centres, kShapeNegativeKeyShift);
}

// Drops the closing node that repeats the first from both contours of a pair together.
void dropPairedClosingNodes(std::vector<Contour> &first, std::vector<Contour> &second)
{
    if (first.size() != second.size())
        return;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].nodes.size() != second[i].nodes.size() || !first[i].removeClosingDuplicate(false)
            || !second[i].removeClosingDuplicate(false))
            continue;
        first[i].removeClosingDuplicate(true);
        second[i].removeClosingDuplicate(true);
    }
}

} // namespace

ContourMatch matchShapeContours(const Shape &shapeA, const Shape &shapeB, std::vector<Contour> &rowA,
                                std::vector<Contour> &rowB)
{
    rowA.clear();
    rowB.clear();
    const Rect boxA = shapeA.boundingBox(Matrix(), false);
    const Rect boxB = shapeB.boundingBox(Matrix(), false);
    if (shapeA.countNodes() == 0 || shapeB.countNodes() == 0 || !boxA.isValid() || !boxB.isValid())
        return ContourMatch::failed;
    const double kx = boxA.width() == 0 ? 1 : boxB.width() / boxA.width();
    const double ky = boxA.height() == 0 ? 1 : boxB.height() / boxA.height();
    rowA = closedContoursUnder(shapeA);
    rowB = closedContoursUnder(shapeB);
    if (rowA.empty() || rowA.size() != rowB.size()) {
        rowA.clear();
        rowB.clear();
        return ContourMatch::failed;
    }
    const ContourKeyRow keysA = shapeContourKeys(rowA, kx, ky);
    const ContourKeyRow keysB = shapeContourKeys(rowB, kx, ky);
    if (keysA.positives != keysB.positives || keysA.negatives != keysB.negatives)
        return ContourMatch::listOrder;
    std::vector<Contour> paired;
    for (std::size_t index : pairContourKeys(keysA, keysB, true))
        paired.push_back(std::move(rowB[index]));
    rowB = std::move(paired);
    return ContourMatch::paired;
}

Curve blendSegment(const Curve &a, const Curve &b, double tx, double ty)
{
    auto mix = [tx, ty](const Point &p, const Point &q) { return p + (q - p).scaled(tx, ty); };
    return {mix(a.q0, b.q0), mix(a.q1, b.q1), mix(a.q2, b.q2), mix(a.q3, b.q3)};
}

bool blendContourPair(Contour &out, Contour &contourA, Contour &contourB, double tx, double ty)
{
    BlendPathFinder finder;
    if (!finder.prepare(contourA, contourB))
        return false;
    finder.searchStartPoint();
    if (finder.path.empty())
        return false;
    const BlendPieces pieces = PairPieceCutter(finder, tx, ty).cut();
    rebuildFromPieces(contourB, out, pieces);
    return true;
}

bool blendGlyphOutlines(Shape &out, const Shape &shapeA, Shape &shapeB, double tx, double ty)
{
    std::vector<Contour> rowA;
    std::vector<Contour> rowB;
    if (matchShapeContours(shapeA, shapeB, rowA, rowB) == ContourMatch::failed)
        return false;
    std::vector<Contour> blended;
    for (std::size_t i = 0; i < rowA.size(); ++i) {
        Contour q;
        // A pair that cannot be matched would leave the shapes half re-cut: give up whole.
        if (!blendContourPair(q, rowA[i], rowB[i], tx, ty))
            return false;
        if (tx >= 0)
            blended.push_back(std::move(q));
    }
    dropPairedClosingNodes(blended, rowB);
    // The matched rows are in placed coordinates; the open contours never left shapeB's own,
    // unless a singular matrix had to be baked into the contours.
    const Matrix placement = shapeB.matrix;
    ContourList open;
    for (const Contour &contour : shapeB.contours)
        if (contour.open)
            open.push_back(contour);
    shapeB.setPlacedContours(ContourList(rowB.begin(), rowB.end()));
    if (shapeB.matrix != placement)
        for (Contour &contour : open)
            contour.transform(placement);
    shapeB.contours.splice(shapeB.contours.end(), open);
    out.setPlacedContours(ContourList(blended.begin(), blended.end()));
    return true;
}

} // namespace bm
