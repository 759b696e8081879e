#include "KernelTestPaths.h"

#include <cmath>
#include <sstream>

namespace kerneltest {

namespace {

bm_point mix(bm_point a, bm_point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

bm_point cubicPoint(bm_point p0, bm_point c1, bm_point c2, bm_point p3, double t)
{
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y};
}

void quadTo(bm_path *path, bm_point s, bm_point q, bm_point e)
{
    bm_path_curveTo(path, mix(s, q, 2.0 / 3), mix(e, q, 2.0 / 3), e);
}

} // namespace

void addRect(bm_path *path, double x0, double y0, double x1, double y1, bool clockwise)
{
    addPolygon(path, clockwise ? std::vector<bm_point>{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}
                               : std::vector<bm_point>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

void addCircle(bm_path *path, double cx, double cy, double r, int segments, bool clockwise)
{
    const double pi = std::acos(-1.0);
    const double step = (clockwise ? -2 : 2) * pi / segments;
    const double k = 4.0 / 3 * std::tan(step / 4) * r;
    bm_path_moveTo(path, {cx + r, cy});
    for (int i = 0; i < segments; ++i) {
        const double a0 = i * step, a1 = (i + 1) * step;
        const bm_point p0{cx + r * std::cos(a0), cy + r * std::sin(a0)};
        const bm_point p1{cx + r * std::cos(a1), cy + r * std::sin(a1)};
        bm_path_curveTo(path, {p0.x - k * std::sin(a0), p0.y + k * std::cos(a0)},
                        {p1.x + k * std::sin(a1), p1.y - k * std::cos(a1)}, i + 1 == segments ? bm_point{cx + r, cy} : p1);
    }
    bm_path_closeContour(path);
}

void addPolygon(bm_path *path, const std::vector<bm_point> &points)
{
    bm_path_moveTo(path, points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        bm_path_lineTo(path, points[i]);
    bm_path_closeContour(path);
}

double contourSignedArea(const bm_contour *contour)
{
    // x dy - y dx of a cubic is a polynomial of degree five: three Gauss points are exact.
    const double g = std::sqrt(0.6) / 2;
    const double ts[3] = {0.5 - g, 0.5, 0.5 + g}, ws[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    double area = 0;
    const bm_node *prev = contour->first;
    for (const bm_node *n = prev->next; n; prev = n, n = n->next) {
        const bm_point p0 = prev->p, c1 = n->c1, c2 = n->c2, p3 = n->p;
        for (int i = 0; i < 3; ++i) {
            const double t = ts[i], u = 1 - t;
            const bm_point p = cubicPoint(p0, c1, c2, p3, t);
            const double dx = 3 * (u * u * (c1.x - p0.x) + 2 * u * t * (c2.x - c1.x) + t * t * (p3.x - c2.x));
            const double dy = 3 * (u * u * (c1.y - p0.y) + 2 * u * t * (c2.y - c1.y) + t * t * (p3.y - c2.y));
            area += ws[i] * (p.x * dy - p.y * dx) / 2;
        }
    }
    return area;
}

double signedArea(const bm_path *path)
{
    double area = 0;
    for (const bm_contour *c = path->contours; c; c = c->next)
        area += contourSignedArea(c);
    return area;
}

bm::PathPtr pathFromOutline(const std::vector<bm::Contour> &contours)
{
    bm::PathPtr path(bm_path_new());
    for (const bm::Contour &contour : contours) {
        std::vector<bm::Node> nodes(contour.nodes.begin(), contour.nodes.end());
        if (nodes.size() < 2)
            continue;
        const auto at = [](const bm::Point &p) { return bm_point{p.x, p.y}; };
        bm_point current = at(nodes[0].point);
        bm_path_moveTo(path.get(), current);
        std::vector<bm_point> quads, cubics;
        for (std::size_t k = 1; k <= nodes.size(); ++k) {
            const bm::Node &node = nodes[k % nodes.size()];
            if (node.kind == bm::bmOFFCURVE) {
                quads.push_back(at(node.point));
                continue;
            }
            if (node.kind == bm::bmCURVE) {
                cubics.push_back(at(node.point));
                continue;
            }
            const bm_point target = at(node.point);
            if (cubics.size() == 2) {
                bm_path_curveTo(path.get(), cubics[0], cubics[1], target);
            } else if (quads.empty()) {
                bm_path_lineTo(path.get(), target);
            } else {
                for (std::size_t j = 0; j < quads.size(); ++j) {
                    const bm_point end = j + 1 < quads.size() ? mix(quads[j], quads[j + 1], 0.5) : target;
                    quadTo(path.get(), current, quads[j], end);
                    current = end;
                }
            }
            quads.clear();
            cubics.clear();
            current = target;
        }
        bm_path_closeContour(path.get());
    }
    return path;
}

std::vector<std::vector<bm_point>> flatten(const bm_path *path, int perCurve)
{
    std::vector<std::vector<bm_point>> out;
    for (const bm_contour *c = path->contours; c; c = c->next) {
        std::vector<bm_point> poly{c->first->p};
        const bm_node *prev = c->first;
        for (const bm_node *n = prev->next; n; prev = n, n = n->next) {
            const bool line = (n->c1.x == n->p.x && n->c1.y == n->p.y && n->c2.x == n->p.x && n->c2.y == n->p.y) ||
                              (n->c1.x == prev->p.x && n->c1.y == prev->p.y && n->c2.x == n->p.x && n->c2.y == n->p.y);
            const int pieces = line ? 1 : perCurve;
            for (int i = 1; i <= pieces; ++i)
                poly.push_back(cubicPoint(prev->p, n->c1, n->c2, n->p, double(i) / pieces));
        }
        out.push_back(poly);
    }
    return out;
}

std::string describe(const bm_path *path)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    for (const bm_contour *c = path->contours; c; c = c->next) {
        text << "group " << c->group << " orientation " << bm_contour_orientation(c) << ":";
        for (const bm_node *n = c->first; n; n = n->next)
            text << " (" << n->p.x << ' ' << n->p.y << ')';
        text << '\n';
    }
    return text.str();
}

std::string checkResolvedShape(const bm_path *path)
{
    std::int32_t group = 0;
    for (const bm_contour *c = path->contours; c; c = c->next) {
        const bm_point a = c->first->p, b = c->last->p;
        if (c->nodeCount < 3 || std::fabs(a.x - b.x) >= 1e-7 || std::fabs(a.y - b.y) >= 1e-7)
            return "open contour\n" + describe(path);
        const bool opensGroup = c->group != group;
        if (c->group < group)
            return "groups out of order\n" + describe(path);
        group = c->group;
        const double area = contourSignedArea(c);
        if (opensGroup ? area >= 0 : area <= 0)
            return "wrong direction\n" + describe(path);
    }
    return {};
}

} // namespace kerneltest
