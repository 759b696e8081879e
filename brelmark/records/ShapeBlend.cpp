#include "brelmark/records/OutlineBlend.h"
#include "brelmark/records/Shape.h"

namespace bm {

namespace {

template <typename Op>
void combineShapeMatrices(Matrix &target, const Matrix &source, Op op)
{
    target.m11 = op(target.m11, source.m11);
    target.m12 = op(target.m12, source.m12);
    target.m21 = op(target.m21, source.m21);
    target.m22 = op(target.m22, source.m22);
    target.dx = op(target.dx, source.dx);
    target.dy = op(target.dy, source.dy);
}

// Combines contour pairs at equal indices in place, up to the end of the shorter list.
template <typename Op>
void combineShapeContours(ContourList &target, const ContourList &source, Op op)
{
    auto theirs = source.begin();
    for (auto mine = target.begin(); mine != target.end() && theirs != source.end(); ++mine, ++theirs)
        op(*mine, *theirs);
}

// Appends op(mine, theirs) for the contour pairs at equal indices.
template <typename Op>
void appendCombinedContours(ContourList &out, const ContourList &a, const ContourList &b, Op op)
{
    auto theirs = b.begin();
    for (auto mine = a.begin(); mine != a.end() && theirs != b.end(); ++mine, ++theirs)
        out.push_back(op(*mine, *theirs));
}

double shapeAddValues(double a, double b) { return a + b; }
double shapeSubtractValues(double a, double b) { return a - b; }

} // namespace

Shape::Shape(const Shape &a, const Shape &b, double tx, double ty) : Shape()
{
    if (a.isCompatible(b, true) != 0) {
        blend(a, b, tx, ty, 0);
        return;
    }
    Shape scratch = b;
    blendGlyphOutlines(*this, a, scratch, tx, ty);
}

Shape::Shape(const Shape &a, const Shape &b, double tx, double ty, int mode) : Shape()
{
    blend(a, b, tx, ty, mode);
}

void Shape::blend(const Shape &a, const Shape &b, double tx, double ty, int mode)
{
    if (a.contours.size() != b.contours.size())
        return;
    auto theirs = b.contours.begin();
    for (const Contour &mine : a.contours)
        contours.emplace_back(mine, *theirs++, tx, ty, mode);
}

Shape Shape::operator+(const Shape &other) const
{
    Shape result;
    result.assignStyle(*this);
    combineShapeMatrices(result.matrix, other.matrix, shapeAddValues);
    result.body += other.body;
    result.pen += other.pen;
    appendCombinedContours(result.contours, contours, other.contours,
                           [](const Contour &x, const Contour &y) { return x + y; });
    return result;
}

Shape Shape::operator-(const Shape &other) const
{
    Shape result;
    result.assignStyle(*this);
    combineShapeMatrices(result.matrix, other.matrix, shapeSubtractValues);
    result.body -= other.body;
    result.pen -= other.pen;
    appendCombinedContours(result.contours, contours, other.contours,
                           [](const Contour &x, const Contour &y) { return x - y; });
    return result;
}

Shape &Shape::operator+=(const Shape &other)
{
    combineShapeMatrices(matrix, other.matrix, shapeAddValues);
    body += other.body;
    pen += other.pen;
    combineShapeContours(contours, other.contours, [](Contour &x, const Contour &y) { x += y; });
    return *this;
}

Shape &Shape::operator-=(const Shape &other)
{
    combineShapeMatrices(matrix, other.matrix, shapeSubtractValues);
    body -= other.body;
    pen -= other.pen;
    combineShapeContours(contours, other.contours, [](Contour &x, const Contour &y) { x -= y; });
    return *this;
}

} // namespace bm
