#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/records/Bitmap.h"
#include "brelmark/records/Brush.h"
#include "brelmark/records/Guide.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <vector>

struct bm_path;

namespace bm {

class Transfer;
struct PathDeleter;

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
    bool hasSvgData() const { return !svgData.empty(); }
    // Anything but a solid opaque black body, an empty pen and full opacity.
    bool hasColor() const;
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
    // Replaces the contours with ones given in placed coordinates (after `matrix`): they are
    // mapped back through the inverse, or kept as given with `matrix` reset when it is singular.
    void setPlacedContours(ContourList placed);
    void transferTo(Transfer &pen) const;
    // The debug dump element.
    void writeXml(std::ostream &out) const;

    // Appends the contour-by-contour blend of a and b; nothing when their counts differ.
    void blend(const Shape &a, const Shape &b, double tx, double ty, int mode);

    // Arithmetic between masters; contour pairs run to the end of the shorter list.
    Shape operator+(const Shape &other) const;
    Shape operator-(const Shape &other) const;
    Shape &operator+=(const Shape &other);
    Shape &operator-=(const Shape &other);

    // Kernel paths. toKernelPath answers null when the shape has no contour the pen takes.
    std::unique_ptr<bm_path, PathDeleter> toKernelPath(bool acceptOpen, bool useMatrix) const;
    std::unique_ptr<bm_path, PathDeleter> toKernelPath(bool acceptOpen, const Matrix &m) const;
    // Appends the contours of path (null: nothing), then smooths and drops closing duplicates.
    static void fromKernelPath(Shape &shape, const bm_path *path, bool interpolate);
    // 0 done, -1 refused (too large, or no closed contour), else the kernel's error code.
    int removeOverlap(bool keepNames);
    // Keeps what lies inside clip. Mode bit 0: even-odd for this shape; bit 1: for the clip.
    // 1 content left, 0 none or nothing done, -1 refused, else the kernel's error code.
    int clipBy(const Shape &clip, int mode);
    // The target gets a plain appearance and the outline of this shape's stroke.
    bool strokeOutline(Shape &target) const;
    // The target gets a plain appearance and the contours of everything this shape paints.
    void paintedOutline(Shape &target) const;

    // Clean-up.
    // Splits contours at inner move nodes.
    void checkContours();
    // Stable: closed before open, positive before negative, then rows of reading order.
    void sortContours();
    bool correctDirection(bool positive, bool perContour);
    void removeNotches(double size);
    bool removeClosingDuplicates();

    // Node lookup over the contours in order; runningIndex goes on across calls.
    bool findNode(NodeIter &out, int &runningIndex, int targetIndex);
    bool findNodeByName(NodeIter &out, int &runningIndex, const std::string &nodeName);
    // The nearest node of the probe's kind class strictly within maxDistance, which drops to it.
    bool nearestNode(NodeIter &out, const Node &probe, double &maxDistance);

    // Node names. A negative distance pairs contours by position when the counts agree.
    void copyNodeNamesTo(Shape &other, double distance) const;
    void copyNodeNamesByIndex(Shape &other) const;
    void assignNodeNamesFrom(const NodeList &nodes, double distance);
    void clearNodeNames();
};

void clearShapesNodeNames(std::list<Shape> &shapes);

} // namespace bm
