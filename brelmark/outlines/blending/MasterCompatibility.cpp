#include "brelmark/outlines/blending/MasterCompatibility.h"

#include "brelmark/geometry/blending/BlendPathFinderMulti.h"
#include "brelmark/geometry/contours/ContourKeys.h"
#include "brelmark/records/Shape.h"

#include <algorithm>

namespace bm {

namespace {

constexpr double kMasterNegativeKeyShift = 100000;
constexpr std::size_t kMaxRecutMasters = 3;

bool validMasterBox(const Shape &master)
{
    return master.boundingBox(Matrix(), false).isValid();
}

// Maps a master's box onto the reference box; a flat side keeps its scale.
Matrix masterNormaliser(const Rect &reference, const Rect &box)
{
    const double sx = box.width() > 0 ? reference.width() / box.width() : 1.0;
    const double sy = box.height() > 0 ? reference.height() / box.height() : 1.0;
    return {sx, 0, 0, sy, reference.x1 - sx * box.x1, reference.y1 - sy * box.y1};
}

std::vector<Matrix> masterNormalisers(const std::vector<Shape *> &masters)
{
    std::vector<Matrix> normalisers(masters.size());
    const Rect *reference = nullptr;
    std::vector<Rect> boxes;
    for (const Shape *master : masters)
        boxes.push_back(master->boundingBox(Matrix(), false));
    for (std::size_t i = 0; i < masters.size(); ++i) {
        if (!boxes[i].isValid())
            continue;
        if (!reference)
            reference = &boxes[i];
        else
            normalisers[i] = masterNormaliser(*reference, boxes[i]);
    }
    return normalisers;
}

ContourKeyRow masterKeys(const std::vector<const Contour *> &contours, const Matrix &placement)
{
    std::vector<Point> centres;
    for (const Contour *contour : contours)
        centres.push_back(contour->midPoint().transformed(placement));
    return keyContours(contours, centres, kMasterNegativeKeyShift);
}

bool sameGroups(const ContourKeyRow &a, const ContourKeyRow &b)
{
    return a.positives == b.positives && a.negatives == b.negatives;
}

Point onCurveCentroid(const Contour &contour, bool &found)
{
    Point sum;
    int count = 0;
    for (const Node &node : contour.nodes)
        if (node.isOnCurve()) {
            sum += node.point;
            ++count;
        }
    found = count > 0;
    return found ? sum / count : sum;
}

// The pieces of one master along the path: one per step plus the closing piece.
std::vector<Curve> masterPieces(const BlendPathFinderMulti &finder, std::size_t master)
{
    const BlendSamples &samples = finder.samples[master];
    const BlendSegments &segments = finder.segments[master];
    std::vector<Curve> pieces;
    double start = 0;
    int ended = samples.front().segment;
    for (std::size_t k = 1; k < finder.path.size(); ++k) {
        const BlendSample &s = samples[std::size_t(finder.path[k][master])];
        const Curve &segment = segments[std::size_t(s.segment)];
        if (!s.isNode()) {
            pieces.push_back(segment.segment(start, s.t));
            start = s.t;
            continue;
        }
        if (s.segment == ended)
            start = 1;
        pieces.push_back(pieceToEnd(segment, start));
        start = 0;
        ended = s.segment;
    }
    const int last = samples[std::size_t(finder.path.back()[master])].segment;
    pieces.push_back(pieceToEnd(segments[std::size_t(last)], last == ended ? 1 : start));
    return pieces;
}

void rebuildFromCubicPieces(Contour &contour, const std::vector<Curve> &pieces)
{
    contour.nodes.clear();
    contour.open = false;
    contour.nodes.emplace_back(bmMOVE, pieces.front().q0);
    for (const Curve &piece : pieces) {
        contour.nodes.emplace_back(bmCURVE, piece.q1);
        contour.nodes.emplace_back(bmCURVE, piece.q2);
        contour.nodes.emplace_back(bmLINE, piece.q3);
    }
}

int recutContourGroup(const std::vector<Contour *> &group)
{
    const std::vector<const Contour *> contours(group.begin(), group.end());
    std::vector<double> steps;
    BlendPathFinderMulti finder;
    if (!multiMasterSteps(contours, steps) || !finder.prepare(contours, steps))
        return mcFailed;
    finder.alignStarts();
    finder.find();
    if (finder.path.empty())
        return mcFailed;
    for (std::size_t m = 0; m < group.size(); ++m)
        rebuildFromCubicPieces(*group[m], masterPieces(finder, m));
    return mcRecut;
}

int fillEmptyFromFirst(Contour &target, const Contour &first)
{
    bool found = false;
    const Point centre = onCurveCentroid(first, found);
    if (!found)
        return mcFailed;
    target = first;
    for (Node &node : target.nodes)
        node.point = centre;
    return mcNothingNeeded;
}

} // namespace

int makeContoursCompatible(const std::vector<Contour *> &contours, int level)
{
    if (contours.empty())
        return mcNothingNeeded;
    Contour *first = contours.front();
    if (!first || first->nodes.empty())
        return mcFailed;
    int result = mcNothingNeeded;
    bool compatible = true;
    for (Contour *other : contours) {
        if (!other || other == first)
            continue;
        if (other->nodes.empty()) {
            if (fillEmptyFromFirst(*other, *first) == mcFailed)
                return mcFailed;
            continue;
        }
        const int c = other->compatibility(*first, true);
        if (c == 0 || (c == 1 && level < 1)) {
            compatible = false;
            break;
        }
        if (c == 1) {
            first->makeCompatible(*other, true, true);
            result = std::max(result, int(mcAdjusted));
        }
    }
    if (compatible)
        return result;
    if (level <= 1 || contours.size() > kMaxRecutMasters
        || std::any_of(contours.begin(), contours.end(), [](const Contour *c) { return !c; }))
        return mcFailed;
    return recutContourGroup(contours);
}

int matchMasterContours(const std::vector<Shape *> &masters, ContourTable &table)
{
    table.clear();
    if (masters.empty())
        return 0;
    const std::size_t count = masters.front()->contours.size();
    for (const Shape *master : masters)
        if (!validMasterBox(*master) || master->countNodes() == 0 || master->contours.size() != count)
            return 0;
    ContourTable rows;
    std::vector<ContourKeyRow> keys;
    for (const Shape *master : masters) {
        std::vector<Contour> row;
        for (const Contour &contour : master->contours)
            row.push_back(contour.transformedCopy(master->matrix));
        std::vector<const Contour *> pointers;
        for (const Contour &contour : row)
            pointers.push_back(&contour);
        keys.push_back(masterKeys(pointers, Matrix()));
        if (!sameGroups(keys.back(), keys.front()))
            return 0;
        rows.push_back(std::move(row));
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::vector<Contour> paired;
        for (std::size_t index : pairContourKeys(keys.front(), keys[i], false))
            paired.push_back(std::move(rows[i][index]));
        rows[i] = std::move(paired);
    }
    table = std::move(rows);
    return static_cast<int>(count);
}

int makeMastersCompatible(const std::vector<Shape *> &masters, int level)
{
    if (masters.size() < 2)
        return static_cast<int>(masters.size());
    ContourTable table;
    const int count = matchMasterContours(masters, table);
    if (count == 0)
        return mcNothingNeeded;
    int result = mcNothingNeeded;
    for (int i = 0; i < count; ++i) {
        std::vector<Contour *> group;
        bool open = false;
        for (auto &row : table) {
            group.push_back(&row[std::size_t(i)]);
            open = open || group.back()->open;
        }
        // Re-cutting closes contours, so open ones are at most adjusted.
        const int groupResult = makeContoursCompatible(group, open ? std::min(level, 1) : level);
        if (groupResult == mcFailed)
            return mcFailed;
        result = std::max(result, groupResult);
    }
    for (std::size_t m = 0; m < masters.size(); ++m)
        masters[m]->contours.assign(table[m].begin(), table[m].end());
    return result;
}

bool checkMasterContourOrder(const std::vector<Shape *> &masters, ContourRefTable &table)
{
    table.clear();
    if (masters.empty())
        return true;
    const std::vector<Matrix> normalisers = masterNormalisers(masters);
    const std::size_t count = masters.front()->contours.size();
    for (const Shape *master : masters)
        if (master->contours.size() != count || master->countNodes() == 0)
            return false;
    std::vector<ContourKeyRow> keys;
    for (std::size_t m = 0; m < masters.size(); ++m) {
        std::vector<Contour *> row;
        for (Contour &contour : masters[m]->contours)
            row.push_back(&contour);
        const std::vector<const Contour *> pointers(row.begin(), row.end());
        keys.push_back(masterKeys(pointers, masters[m]->matrix.multiplied(normalisers[m])));
        if (!sameGroups(keys.back(), keys.front()))
            return false;
        table.push_back(std::move(row));
    }
    bool inOrder = true;
    for (std::size_t m = 1; m < table.size(); ++m) {
        const std::vector<std::size_t> order = pairContourKeys(keys.front(), keys[m], false);
        std::vector<Contour *> paired;
        for (std::size_t k = 0; k < order.size(); ++k) {
            paired.push_back(table[m][order[k]]);
            inOrder = inOrder && order[k] == k;
        }
        table[m] = std::move(paired);
    }
    return inOrder;
}

void replaceMasterContours(const std::vector<Shape *> &masters, const ContourRefTable &table)
{
    for (std::size_t m = 0; m < masters.size() && m < table.size(); ++m) {
        ContourList copies;
        for (const Contour *contour : table[m])
            copies.push_back(*contour);
        masters[m]->setPlacedContours(std::move(copies));
    }
}

void releaseContourTable(ContourRefTable &table)
{
    table.clear();
}

int contourIndex(const Shape &shape, const Contour *contour)
{
    int index = 0;
    for (const Contour &candidate : shape.contours) {
        if (&candidate == contour)
            return index;
        ++index;
    }
    return -1;
}

} // namespace bm
