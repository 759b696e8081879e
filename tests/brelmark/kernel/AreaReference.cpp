#include "AreaReference.h"

#include "KernelTestPaths.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#ifdef MORVANE_HAVE_CLIPPER
#include <clipper.hpp>
#endif

namespace kerneltest {

namespace {

constexpr double kClipperScale = 1024; // Clipper works on integers

} // namespace

#ifdef MORVANE_HAVE_CLIPPER

bool haveClipper() { return true; }

double clipperFilledArea(const bm_path *path, bool nonZero, int perCurve)
{
    ClipperLib::Paths polygons;
    for (const auto &poly : flatten(path, perCurve)) {
        ClipperLib::Path out;
        for (const bm_point &p : poly)
            out.emplace_back(ClipperLib::cInt(std::llround(p.x * kClipperScale)),
                             ClipperLib::cInt(std::llround(p.y * kClipperScale)));
        polygons.push_back(out);
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(polygons, ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    const auto fill = nonZero ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
    clipper.Execute(ClipperLib::ctUnion, solution, fill, fill);
    double area = 0;
    for (const auto &poly : solution)
        area += ClipperLib::Area(poly);
    return area / (kClipperScale * kClipperScale);
}

#else

bool haveClipper() { return false; }

double clipperFilledArea(const bm_path *, bool, int) { return 0; }

#endif

double scanlineFilledArea(const bm_path *path, bool nonZero, int perCurve, int lines)
{
    const auto polygons = flatten(path, perCurve);
    double bottom = 1e300, top = -1e300;
    for (const auto &poly : polygons)
        for (const bm_point &p : poly) {
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    if (!(top > bottom))
        return 0;
    const double step = (top - bottom) / lines;
    double area = 0;
    std::vector<std::pair<double, int>> crossings;
    for (int i = 0; i < lines; ++i) {
        const double y = bottom + (i + 0.5) * step;
        crossings.clear();
        for (const auto &poly : polygons)
            for (std::size_t k = 0; k + 1 < poly.size(); ++k) {
                const bm_point a = poly[k], b = poly[k + 1];
                if ((a.y <= y) != (b.y <= y))
                    crossings.emplace_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1);
            }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
            winding += crossings[k].second;
            if (nonZero ? winding != 0 : (winding & 1) != 0)
                area += (crossings[k + 1].first - crossings[k].first) * step;
        }
    }
    return area;
}

} // namespace kerneltest
