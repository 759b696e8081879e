#include "brelmark/records/Shape.h"

#include "brelmark/geometry/pens/PathPen.h"
#include "brelmark/geometry/kernel/Kernel.h"

#include <cmath>

namespace bm {

namespace {

// Limits of the kernel jobs: larger shapes are refused before any work.
constexpr std::int32_t kOverlapMaxContours = 96;
constexpr std::int32_t kOverlapMaxNodes = 2000;
constexpr std::int32_t kClipMaxContours = 500;
constexpr std::int32_t kClipMaxNodes = 2000;
// Closed contours this small (in area) are kept out of the kernel jobs unchanged.
constexpr double kKernelTinyArea = 10;
constexpr double kStrokeMiterLimit = 3;
// Paints at or below this alpha do not count as visible in the painted outline.
constexpr double kPaintVisibleAlpha = 0.3;

// Resets the kernel error for a shape-level job and drops whatever is left when it ends.
class KernelJobScope {
public:
    KernelJobScope() { pathTakeError(); }
    ~KernelJobScope() { pathTakeError(); }
    KernelJobScope(const KernelJobScope &) = delete;
    KernelJobScope &operator=(const KernelJobScope &) = delete;
};

// The contours a kernel job works on, the ones it leaves alone, and the signed area of the
// closed contours that were considered.
struct KernelSplit {
    Shape working;
    ContourList keep;
    double area = 0;
};

KernelSplit splitForKernel(const Shape &shape, bool toCubic)
{
    KernelSplit split;
    for (const Contour &c : shape.contours) {
        if (c.open || (toCubic && c.nodes.size() < 3)) {
            split.keep.push_back(c);
            continue;
        }
        const double area = c.area();
        split.area += area;
        if (std::fabs(area) <= kKernelTinyArea) {
            split.keep.push_back(c);
            continue;
        }
        Contour &working = split.working.addContour(c);
        if (toCubic && working.containsOffPoint())
            working.toCurves(5.0, false);
    }
    return split;
}

PathPtr kernelPathOf(const Shape &shape, const Matrix &m)
{
    BuildApuPath pen(m, false);
    shape.transferTo(pen);
    return pen.takePath();
}

// The result of a job replaces the contours in the direction the considered contours had
// overall; the kept ones follow as they were.
void takeKernelResult(Shape &shape, Shape &result, KernelSplit &split)
{
    if (result.area() * split.area < 0)
        result.reverse();
    shape.contours = std::move(result.contours);
    shape.contours.splice(shape.contours.end(), split.keep);
}

void makePlainAppearance(Shape &target, const Matrix &m)
{
    target.pen = Brush();
    target.pen.size = Point(0, 0);
    target.body = Brush(bkSolid, Color(0, 0, 0, 1));
    target.matrix = m;
}

bool penHasSize(const Shape &shape) { return shape.pen.size.len() > 0; }

int strokeJoinCode(std::int32_t joinType) { return joinType == 0 || joinType == 1 ? joinType : 2; }

int strokeCapCode(std::int32_t capType) { return capType == 1 || capType == 2 ? capType : 0; }

// The outline of the shape's stroke in shape coordinates, or null.
PathPtr strokeOutlinePath(const Shape &shape)
{
    PathPtr path = shape.toKernelPath(true, false);
    if (!path)
        return nullptr;
    bm_path_normalizeLines(path.get());
    return PathPtr(bm_path_strokeOutline(path.get(), shape.pen.size.len(), strokeJoinCode(shape.join_type),
                                         kStrokeMiterLimit, strokeCapCode(shape.cap_type)));
}

bool areaSignPositive(double area) { return area >= 0; }

} // namespace

PathPtr Shape::toKernelPath(bool acceptOpen, bool useMatrix) const
{
    return toKernelPath(acceptOpen, useMatrix ? matrix : Matrix());
}

PathPtr Shape::toKernelPath(bool acceptOpen, const Matrix &m) const
{
    pathTakeError();
    BuildApuPath pen(m, acceptOpen);
    transferTo(pen);
    return pen.takePath();
}

void Shape::fromKernelPath(Shape &shape, const bm_path *path, bool interpolate)
{
    if (!path)
        return;
    ContourSink sink{&shape.contours, nullptr};
    readKernelPath(path, sink);
    shape.autoSmooth();
    shape.removeClosingDuplicates();
    if (interpolate)
        shape.autoInterpolated();
}

int Shape::removeOverlap(bool keepNames)
{
    const std::int32_t nodeCount = countNodes();
    if (nodeCount < 2 || countContours() > kOverlapMaxContours || nodeCount > kOverlapMaxNodes)
        return -1;
    KernelSplit split = splitForKernel(*this, true);
    KernelJobScope job;
    PathPtr path = kernelPathOf(split.working, Matrix());
    int open = 0;
    int closed = 0;
    if (!path || bm_path_countContours(path.get(), &open, &closed) == 0)
        return 0;
    bm_path_setNonZero(path.get(), true);
    PathPtr resolved(bm_path_resolveSelf(path.get(), 0));
    if (resolved && bm_error() == 0) {
        Shape result;
        fromKernelPath(result, resolved.get(), false);
        if (result.countNodes() > 0) {
            Shape before;
            fromKernelPath(before, path.get(), false);
            result.sortContours();
            before.sortContours();
            // Compatible shapes mean nothing overlapped: the shape stays as it was.
            if (before.isCompatible(result, false) == 0) {
                if (keepNames)
                    copyNodeNamesTo(result, 1);
                takeKernelResult(*this, result, split);
            }
        }
    }
    if (const int error = pathTakeError())
        return error;
    return closed == 0 ? -1 : 0;
}

int Shape::clipBy(const Shape &clip, int mode)
{
    if (clip.contours.empty())
        return 0;
    const auto contourCount = std::int32_t(contours.size());
    if (contourCount == 0 || contourCount > kClipMaxContours || countNodes() > kClipMaxNodes)
        return -1;
    KernelSplit split = splitForKernel(*this, false);
    split.working.matrix = matrix;
    KernelJobScope job;
    PathPtr clipPath = kernelPathOf(clip, matrix.inverted());
    PathPtr path = kernelPathOf(split.working, Matrix());
    if (!path || bm_path_countContours(path.get(), nullptr, nullptr) == 0)
        return 0;
    bm_path_setNonZero(path.get(), (mode & 1) == 0);
    if (clipPath)
        bm_path_setNonZero(clipPath.get(), (mode & 2) == 0);
    PathPtr inside(bm_path_intersection(path.get(), clipPath.get(), 0));
    // An empty intersection clips everything away.
    if (inside && bm_error() == 0) {
        Shape result;
        fromKernelPath(result, inside.get(), false);
        result.removeClosingDuplicates();
        takeKernelResult(*this, result, split);
    }
    if (const int error = pathTakeError())
        return error;
    return hasBody() ? 1 : 0;
}

bool Shape::strokeOutline(Shape &target) const
{
    if (!penHasSize(*this) || !(pen.solid.a > 0))
        return false;
    makePlainAppearance(target, matrix);
    KernelJobScope job;
    PathPtr outline = strokeOutlinePath(*this);
    if (!outline)
        return false;
    fromKernelPath(target, outline.get(), false);
    if (areaSignPositive(target.area()) != areaSignPositive(area()))
        target.reverse();
    return true;
}

void Shape::paintedOutline(Shape &target) const
{
    const bool penVisible = penHasSize(*this) && pen.solid.a > kPaintVisibleAlpha;
    makePlainAppearance(target, matrix);
    target.opacity = opacity;
    if (body.solid.a > kPaintVisibleAlpha)
        for (const Contour &c : contours)
            if (!c.open)
                target.contours.push_back(c);
    if (!penVisible)
        return;
    KernelJobScope job;
    PathPtr outline = strokeOutlinePath(*this);
    Shape stroke;
    fromKernelPath(stroke, outline.get(), false);
    if (areaSignPositive(stroke.area()) != areaSignPositive(area()))
        stroke.reverse();
    target.contours.splice(target.contours.end(), stroke.contours);
}

} // namespace bm
