#include "brelmark/records/Shape.h"

#include "brelmark/geometry/pens/Transfer.h"

#include <algorithm>

namespace bm {

namespace {

// The box of the four corners of r mapped through m; an empty or inverted r stays empty.
Rect shapeMappedBox(const Rect &r, const Matrix &m)
{
    if (!r.isValid())
        return {};
    Rect box;
    const Point corners[] = {{r.x1, r.y1}, {r.x2, r.y1}, {r.x1, r.y2}, {r.x2, r.y2}};
    for (const Point &corner : corners)
        box.include(m.map(corner));
    return box;
}

void shapeWidenBox(Rect &box, double margin)
{
    box.x1 -= margin;
    box.y1 -= margin;
    box.x2 += margin;
    box.y2 += margin;
}

double shapeStrokeMargin(const Shape &shape)
{
    const double penMargin = shape.pen.kind != bkEmpty ? shape.pen.size.len() / 2 : 0;
    return std::max(shape.width, penMargin);
}

} // namespace

Shape::Shape() { resetAppearance(); }

void Shape::resetAppearance()
{
    pen = Brush();
    body = Brush(bkSolid, Color(0, 0, 0, 1));
    opacity = 1.0;
    width = 0;
    calligraphic = false;
    angle = 0;
    ownerData = nullptr;
    editorFlag = false;
    join_type = jtMiter;
    cap_type = ctRound;
}

void Shape::assignStyle(const Shape &other)
{
    name = other.name;
    pen = other.pen;
    body = other.body;
    width = other.width;
    calligraphic = other.calligraphic;
    angle = other.angle;
    join_type = other.join_type;
    cap_type = other.cap_type;
    picture.assign(other.picture);
    nonSpacing = other.nonSpacing;
    matrix = other.matrix;
    opacity = other.opacity;
}

bool Shape::hasBody() const
{
    return !contours.empty() || !picture.isEmpty() || !svgData.empty() || link != nullptr;
}

bool Shape::hasPicture(bool withSvg) const
{
    return !picture.isEmpty() || (withSvg && !svgData.empty());
}

std::int32_t Shape::countNodes() const
{
    std::size_t count = 0;
    for (const Contour &c : contours)
        count += c.nodes.size();
    return static_cast<std::int32_t>(count);
}

std::int32_t Shape::countContours() const
{
    if (width != 0)
        return static_cast<std::int32_t>(contours.size());
    return static_cast<std::int32_t>(
        std::count_if(contours.begin(), contours.end(), [](const Contour &c) { return !c.open; }));
}

double Shape::area() const
{
    double sum = 0;
    for (const Contour &c : contours)
        if (!c.open)
            sum += c.area();
    return sum;
}

bool Shape::containsOffPoint() const
{
    return std::any_of(contours.begin(), contours.end(),
                       [](const Contour &c) { return c.containsOffPoint(); });
}

bool Shape::containsCurvePoint() const
{
    return std::any_of(contours.begin(), contours.end(),
                       [](const Contour &c) { return c.containsCurvePoint(); });
}

bool Shape::isEqual(const Shape &other, bool ignoreOpen) const
{
    if (contours.size() != other.contours.size())
        return false;
    const auto equal = [ignoreOpen](const Contour &a, const Contour &b) { return a.isEqual(b, ignoreOpen); };
    return std::equal(contours.begin(), contours.end(), other.contours.begin(), equal);
}

std::int32_t Shape::isCompatible(const Shape &other, bool deep) const
{
    if (contours.size() != other.contours.size())
        return 0;
    std::int32_t result = 2;
    auto theirs = other.contours.begin();
    for (const Contour &mine : contours) {
        const int c = mine.compatibility(*theirs++, deep);
        if (c == 0)
            return 0;
        result = std::min(result, c);
    }
    return result;
}

Rect Shape::boundingBox(const Matrix &m, bool prepareExport) const
{
    Rect result;
    const Matrix effective = matrix.multiplied(m);
    const double margin = shapeStrokeMargin(*this);
    for (const Contour &c : contours) {
        if (prepareExport && margin == 0 && c.open)
            continue;
        Rect box = c.boundingBox(effective, prepareExport);
        if (box.isValid())
            shapeWidenBox(box, margin);
        result.unite(box);
    }
    if (!picture.isEmpty())
        result.unite(shapeMappedBox(Rect(0, 0, picture.width, picture.height), effective));
    if (!svgData.empty())
        result.unite(shapeMappedBox(svgBounds, effective));
    return result;
}

void Shape::reverse()
{
    for (Contour &c : contours)
        c.reverse();
}

bool Shape::autoSmooth()
{
    bool changed = false;
    for (Contour &c : contours)
        changed = c.autoSmooth() || changed;
    return changed;
}

bool Shape::autoInterpolated()
{
    bool changed = false;
    for (Contour &c : contours)
        changed = c.autoInterpolated() || changed;
    return changed;
}

Contour &Shape::addContour(const Contour &contour)
{
    contours.push_back(contour);
    return contours.back();
}

int Shape::addShape(const Shape &, int) { return 0; }
int Shape::subtractShape(const Shape &, int) { return 0; }
int Shape::excludeShape(const Shape &, int) { return 0; }

void Shape::makeCompatible(Shape &other, bool alignStart, bool matchSegments)
{
    if (contours.size() != other.contours.size())
        return;
    auto theirs = other.contours.begin();
    for (Contour &mine : contours)
        mine.makeCompatible(*theirs++, alignStart, matchSegments);
}

void Shape::transform(const Matrix &m)
{
    if (!m.standard())
        matrix.multiply(m);
}

Shape &Shape::transformedCopy(const Shape &source, Shape &target, const Matrix &m)
{
    target = source;
    target.transform(m);
    return target;
}

void Shape::applyTransform()
{
    if (matrix.standard())
        return;
    if (hasPicture(true) && countNodes() == 0)
        return; // the matrix is the picture's placement
    for (Contour &c : contours)
        c.transform(matrix);
    pen.gradient.matrix.multiply(matrix);
    body.gradient.matrix.multiply(matrix);
    matrix = Matrix();
}

void Shape::transferTo(Transfer &out) const
{
    const bool withPicture = !picture.isEmpty();
    if (!out.beginShape(name, static_cast<int>(contours.size()), withPicture))
        return;
    out.pen(pen);
    out.body(body);
    if (!matrix.standard())
        matrix.transferTo(out);
    if (opacity != 1.0)
        out.opacity(opacity);
    if (withPicture)
        out.picture(picture);
    for (const Contour &c : contours)
        c.transferTo(out);
    out.endShape();
}

} // namespace bm
