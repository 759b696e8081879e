#include "brelmark/geometry/contours/ContourKeys.h"

#include "brelmark/geometry/contours/Contour.h"

#include <cmath>
#include <limits>

namespace bm {

namespace {

constexpr double kNestedKeyShift = 5000;

double contourKeyDistance(const Point &a, const Point &b, bool truncateDistance)
{
    const double squared = squaredDistance(a, b);
    return truncateDistance ? std::trunc(std::sqrt(squared)) : squared;
}

} // namespace

ContourKeyRow keyContours(const std::vector<const Contour *> &contours, const std::vector<Point> &centres,
                          double negativeShift)
{
    ContourKeyRow row;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        ContourKey key;
        key.at = centres[i];
        key.negative = contours[i]->area() < 0;
        if (key.negative) {
            key.at.x += negativeShift;
            ++row.negatives;
        } else {
            ++row.positives;
        }
        row.keys.push_back(key);
    }
    for (std::size_t x = 0; x < contours.size(); ++x)
        for (std::size_t y = 0; y < contours.size(); ++y) {
            ContourKey &inner = row.keys[x];
            if (x == y || inner.negative != row.keys[y].negative || !contours[y]->containsContour(*contours[x], true))
                continue;
            inner.at.y += inner.negative ? -kNestedKeyShift : kNestedKeyShift;
        }
    return row;
}

std::vector<std::size_t> pairContourKeys(const ContourKeyRow &first, ContourKeyRow other, bool truncateDistance)
{
    std::vector<std::size_t> order;
    for (const ContourKey &key : first.keys) {
        std::size_t best = other.keys.size();
        double bestDistance = std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < other.keys.size(); ++j) {
            if (other.keys[j].taken)
                continue;
            const double distance = contourKeyDistance(key.at, other.keys[j].at, truncateDistance);
            if (best == other.keys.size() || distance < bestDistance) {
                best = j;
                bestDistance = distance;
            }
        }
        if (best == other.keys.size())
            break;
        other.keys[best].taken = true;
        order.push_back(best);
    }
    return order;
}

} // namespace bm
