#pragma once

#include "brelmark/geometry/Contour.h"
#include "brelmark/geometry/Matrix.h"
#include "brelmark/geometry/Rect.h"
#include "brelmark/records/Bitmap.h"
#include "brelmark/records/Brush.h"
#include "brelmark/records/Guide.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace bm {

class Transfer;

// Contours keep their addresses while others are added (addContour hands out references).
using ContourList = std::list<Contour>;

// Stroke joins and caps.
enum JoinType : std::int32_t { jtBevel = 0, jtRound = 1, jtMiter = 2 };
enum CapType : std::int32_t { ctFlat = 0, ctSquare = 1, ctRound = 2 };

// A named group of contours that share one appearance: paints, stroke, picture,
// placement and opacity. Owns all its members by value.
class Shape {
public:
    std::string name;
    Brush pen;  // outline paint
    Brush body; // fill paint
    ContourList contours;
    double width = 0; // stroke width
    bool calligraphic = false;
    double angle = 0; // pen angle of the stroke
    std::int32_t join_type = jtMiter;
    std::int32_t cap_type = ctRound;
    Bitmap picture;
    std::vector<std::uint8_t> svgData;
    Rect svgBounds; // view box of svgData
    void *link = nullptr; // opaque; a set link counts as a body
    Matrix matrix;
    double opacity = 1.0;
    void *ownerData = nullptr; // the editing model's source record; not read here
    bool editorFlag = false;
    bool nonSpacing = false; // takes no part in the glyph's metrics
    std::int32_t slot = -1;
    std::vector<Guide> guides;

    Shape();
    Shape(const Shape &) = default;
    Shape(Shape &&) noexcept = default;
    Shape &operator=(const Shape &) = default;
    Shape &operator=(Shape &&) noexcept = default;
    // The blend of a and b at tx, ty: contour by contour when they are compatible, else
    // through outline matching.
    Shape(const Shape &a, const Shape &b, double tx, double ty);
    // The contour-by-contour blend of a and b, without testing compatibility.
    Shape(const Shape &a, const Shape &b, double tx, double ty, int mode);

    // Default paints, stroke and opacity; geometry, picture, placement and guides stay.
    void resetAppearance();
    void assignStyle(const Shape &other);

    bool hasContours() const { return !contours.empty(); }
    bool hasBody() const;
    bool hasPicture(bool withSvg) const;
    std::int32_t countNodes() const;
    // Open contours count only for a stroked shape (width not 0).
    std::int32_t countContours() const;
    // Sum over the closed contours.
    double area() const;
    bool containsOffPoint() const;
    bool containsCurvePoint() const;
    bool isEqual(const Shape &other, bool ignoreOpen) const;
    // 0 incompatible; otherwise the weakest contour compatibility (1 or 2).
    std::int32_t isCompatible(const Shape &other, bool deep) const;
    // Box under matrix followed by m, widened by the stroke; covers picture and SVG.
    Rect boundingBox(const Matrix &m, bool prepareExport) const;

    void reverse();
    bool autoSmooth();
    bool autoInterpolated();
    Contour &addContour(const Contour &contour);
    // Boolean operations are not provided; each answers 0 and changes nothing.
    int addShape(const Shape &other, int mode);
    int subtractShape(const Shape &other, int mode);
    int excludeShape(const Shape &other, int mode);
    void makeCompatible(Shape &other, bool alignStart, bool matchSegments);

    // matrix becomes matrix followed by m; contours stay.
    void transform(const Matrix &m);
    static Shape &transformedCopy(const Shape &source, Shape &target, const Matrix &m);
    // Bakes matrix into the contours and gradients, unless it only places a picture.
    void applyTransform();
    void transferTo(Transfer &pen) const;

    // Appends the contour-by-contour blend of a and b; nothing when their counts differ.
    void blend(const Shape &a, const Shape &b, double tx, double ty, int mode);

    // Arithmetic between masters; contour pairs run to the end of the shorter list.
    Shape operator+(const Shape &other) const;
    Shape operator-(const Shape &other) const;
    Shape &operator+=(const Shape &other);
    Shape &operator-=(const Shape &other);
};

} // namespace bm
