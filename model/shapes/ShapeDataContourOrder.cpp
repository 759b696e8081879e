#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ContourOrientation.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace contour_order {

double manhattanLength(const QPointF &p)
{
    return std::abs(p.x()) + std::abs(p.y());
}

// Areas within 1.0 count as equal; the first node's distance from the origin decides then.
bool comesBefore(const mvContour &a, const mvContour &b, bool descending)
{
    if (a.nodesCount() == 0)
        return false;
    if (b.nodesCount() == 0)
        return true;
    const double areaA = std::abs(a.cachedArea());
    const double areaB = std::abs(b.cachedArea());
    if (std::abs(areaA - areaB) >= 1.0)
        return descending ? areaA > areaB : areaA < areaB;
    const double firstA = manhattanLength(a.getFirstPoint());
    const double firstB = manhattanLength(b.getFirstPoint());
    return descending ? firstA < firstB : firstA > firstB;
}

bool isPositive(const mvContour &contour)
{
    return contour.cachedArea() >= 0;
}

} // namespace contour_order

// Areas within 1.0 make the order no strict weak one: the stable sort keeps it defined.
void ShapeDataImpl::sortContours(bool descending)
{
    std::stable_sort(contours.begin(), contours.end(), [descending](const mvContour &a, const mvContour &b) {
        return contour_order::comesBefore(a, b, descending);
    });
}

// Equal areas keep their order, so the result does not depend on the sort.
bool ShapeDataImpl::arrangeContours()
{
    QVector<QPair<double, mvContour>> byArea;
    for (const mvContour &contour : qAsConst(contours))
        byArea.append({std::abs(contour.cachedArea()), contour});
    std::stable_sort(byArea.begin(), byArea.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < byArea.size(); ++i)
        contours[i] = byArea.at(i).second;

    QSet<objId> flipped;
    for (const mvContour &contour : qAsConst(contours))
        if (contour.closed() && contour.cachedArea() < 0) {
            contour_orientation::reverse(contour);
            flipped.insert(contour.id());
        }
    for (int i = 0; i + 1 < contours.size(); ++i)
        for (int j = i + 1; j < contours.size(); ++j) {
            const mvContour &outer = contours.at(i);
            const mvContour &inner = contours.at(j);
            if (!inner.closed() || !contour_orientation::containsOrCuts(outer, inner))
                continue;
            if (contour_order::isPositive(outer) != contour_order::isPositive(inner))
                continue;
            contour_orientation::reverse(inner);
            if (!flipped.remove(inner.id()))
                flipped.insert(inner.id());
        }
    return !flipped.isEmpty();
}
