#include "FitTestSupport.h"

#include "KernelTestPaths.h"

#include <algorithm>
#include <cmath>

namespace fittest {

namespace {

bool storedLine(const bm_node *previous, const bm_node *n)
{
    const auto same = [](bm_point a, bm_point b) { return a.x == b.x && a.y == b.y; };
    return same(n->c2, n->p) && (same(n->c1, n->p) || same(n->c1, previous->p));
}

double segmentDistance(bm_point a, bm_point b, bm_point p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    double t = squared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared : 0;
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

} // namespace

std::vector<bm_point> circlePoints(double cx, double cy, double r, int count, bool close)
{
    const double pi = std::acos(-1.0);
    std::vector<bm_point> points;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * pi * i / count;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    if (close)
        points.push_back(points.front());
    return points;
}

double farthestFrom(const bm_path *path, const std::vector<bm_point> &points)
{
    const auto polylines = kerneltest::flatten(path, 200);
    double worst = 0;
    for (const bm_point &p : points) {
        double nearest = 1e100;
        for (const auto &poly : polylines)
            for (std::size_t i = 1; i < poly.size(); ++i)
                nearest = std::min(nearest, segmentDistance(poly[i - 1], poly[i], p));
        worst = std::max(worst, nearest);
    }
    return worst;
}

int countCurves(const bm_path *path)
{
    int count = 0;
    for (const bm_contour *c = path->contours; c; c = c->next)
        for (const bm_node *prev = c->first, *n = prev->next; n; prev = n, n = n->next)
            count += storedLine(prev, n) ? 0 : 1;
    return count;
}

int countLines(const bm_path *path)
{
    int count = 0;
    for (const bm_contour *c = path->contours; c; c = c->next)
        count += c->nodeCount - 1;
    return count - countCurves(path);
}

} // namespace fittest
