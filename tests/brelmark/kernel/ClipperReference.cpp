#include "ClipperReference.h"

#include "KernelTestPaths.h"

#include <cmath>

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

} // namespace kerneltest
