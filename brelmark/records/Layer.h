#pragma once

#include "brelmark/geometry/contours/Contour.h"
#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/contours/Node.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/curves/Rect.h"
#include "brelmark/records/Anchor.h"
#include "brelmark/records/Component.h"
#include "brelmark/records/Guide.h"
#include "brelmark/records/Hint.h"
#include "brelmark/records/Shape.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace bm {

class GlyphsR;
class Transfer;

// Shapes keep their addresses while others are added (callers hold references to them).
using ShapeList = std::list<Shape>;
// A glyph holds many short programs: one block each, not one per command.
using HintCommandList = std::vector<HintCommand>;

// A sharp corner found while linking hints, with the hints around it: a horizontal and a
// vertical pair of hint indices (-1 when unset).
struct CuspPoint {
    Point point;
    std::int32_t node = -1; // running node index
    std::array<std::int32_t, 2> horizontal{{-1, -1}};
    std::array<std::int32_t, 2> vertical{{-1, -1}};
};

using CuspPoints = std::vector<CuspPoint>;

// A note placed on a layer: a text at a position (kind 0) or a marked span between two points.
struct LayerNote {
    std::int32_t kind = 0;
    Point p0;
    Point p1;
    std::string text;
};

// One drawing of a glyph: shapes with the layer's own transform, appearance flags, guides,
// anchors, components, hints and optional own metrics. A plain value: copies are deep, and
// nothing is cached, so a copy costs no more than copying its members.
//
// Several operations number the nodes with one running index: shapes in order, their
// contours in order, the nodes of each contour in order. "lsb" and "rsb" stand for the
// indices nodeCount and nodeCount + 1.
class Layer {
public:
    std::string name;
    Matrix matrix;
    double opacity = 1.0;
    bool visible = true;
    bool locked = false;
    bool service = false; // never taken as the glyph's active layer
    bool wireframe = false;
    bool active = false;
    std::string note;
    std::int32_t color = 0;
    Point reference; // unset while both coordinates lie within the coincident tolerance of 0
    ShapeList shapes;
    std::vector<Guide> guides;
    std::vector<Hint> hints;
    HintCommandList hintsProgram; // hint replacement program
    std::vector<std::uint8_t> ttProgramData; // serialised TrueType hinting commands
    std::map<std::string, std::string> userData;
    std::vector<Anchor> anchors;
    ComponentList components;
    std::vector<double> caretPositions; // carried for readers and writers
    std::list<LayerNote> notes;          // carried for readers and writers
    std::string metricsLeft;             // metrics binding texts, carried for readers and writers
    std::string metricsRight;
    std::string metricsWidth;
    bool hasAdvanceWidth = false;
    bool hasAdvanceHeight = false;
    bool hasVsb = false;
    double advanceWidth = 0;
    double advanceHeight = 0;
    double vsb = 0;

    Layer();
    explicit Layer(const std::string &layerName);
    Layer(const Layer &) = default;
    Layer(Layer &&) noexcept = default;
    Layer &operator=(const Layer &) = default;
    Layer &operator=(Layer &&) noexcept = default;

    // Appearance flags and own metrics back to their defaults; readers reusing a layer call it.
    void initMembers();
    // name, matrix, opacity, the five flags and reference; nothing else.
    void copyAppearance(const Layer &other);
    bool hasReference() const;

    // Geometry and metrics.
    // Components are resolved through glyphs; nesting deeper than ten levels adds nothing.
    Rect boundingBox(const GlyphsR &glyphs, const Matrix &m, bool prepareExport,
                     bool skipNonSpacing) const;
    // Multiplies every shape's matrix by m (baked in with apply) and scales the own advance
    // width and height by m's linear part. The identity changes nothing.
    Layer &transform(const Matrix &m, bool apply = true);
    Layer &transformedCopy(Layer &target, const Matrix &m, bool apply) const;
    // Bakes matrix into the shapes and resets it; metrics stay.
    void applyMatrix();
    double area() const;
    // Merges all shapes into one overlap-free shape with rounded coordinates.
    bool removeOverlap(bool toCubic);
    bool correctDirection(bool positive, bool perContour);
    // Reading order: rows near the baseline first, left to right within a row.
    void sortShapes();

    // Counting and predicates.
    std::int32_t countNodes() const;
    std::int32_t countContours() const;
    // Shapes holding at least one contour.
    std::int32_t countShapes() const;
    // Shapes with a picture or SVG data.
    std::int32_t countPictures() const;
    bool hasPictures(bool withImageData) const;
    bool hasSvgData() const;
    // Some shape is not a plain opaque black fill.
    bool hasColors() const;
    bool hasHints() const { return !hints.empty(); }
    void checkContours();

    // Node lookup by running index and by name.
    Node *findNode(std::int32_t index);
    const Node *findNode(std::int32_t index) const;
    // Running index of the first node matched by name, or -1; found receives the node.
    std::int32_t findNodeByName(const std::string &nodeName, Node *&found);
    std::int32_t findNodeByName(const std::string &nodeName) const;
    std::int32_t nameToIndex(const std::string &nodeName) const;
    std::string indexToName(std::int32_t index) const;
    // The nearest node of the probe's kind class strictly within distance, from the first
    // shape that holds one; distance drops to the found distance. Null when none.
    Node *nearestNode(const Node &probe, double &distance);
    void buildNodeNameMaps(std::map<std::string, std::int32_t> &nameToIndexMap,
                           std::map<std::int32_t, std::string> &indexToNameMap) const;

    // Hints.
    std::int32_t countHints(bool horizontal) const;
    void removeHints(bool horizontal);
    // Index of the first stored hint in the same direction equal to hint, or -1.
    std::int32_t findHint(const Hint &hint) const;
    // Names the nodes that "replace" commands point at and copies the names into the commands.
    void prepareNodeNames();
    // Links every hint to the nodes on its edges; with cusps, also collects sharp corners and
    // widens the extents of the hints around them.
    void hints2links(double tolerance, CuspPoints *cusps = nullptr);

    // Appends a copy to the first shape, creating it when the layer has none.
    Contour &addContour(const Contour &contour);

    // Interpolation support.
    // 0 incompatible, 2 both without shapes, else the weakest shape compatibility.
    std::int32_t isCompatible(const Layer &other, bool deep) const;
    void makeCompatible(Layer &other, bool alignStart, bool matchSegments);
    // Node points in running order, the running index of each shape's last node and each
    // shape's matrix; answers the node count.
    std::int32_t collectPoints(std::vector<Point> &points, std::vector<std::int32_t> &shapeEnds,
                               std::vector<Matrix> &matrices) const;
    // Writes points back in running order; false (and no change) unless there is one per node.
    bool setPoints(const std::vector<Point> &points);
    void collectNamedNodes(NodeList &nodes) const;
    // Clears node names, then gives each named node of the list's name to the nearest node
    // within |tolerance|.
    void restoreNodeNames(const NodeList &nodes, double tolerance);

    // Arithmetic between masters.
    Layer operator+(const Layer &other) const;
    Layer operator-(const Layer &other) const;
    Layer &addInPlace(const Layer &other);
    Layer &subtractInPlace(const Layer &other);
    // A copy scaled by factor about the origin, baked into the contours.
    Layer &scaled(Layer &target, double factor) const;

    void transferTo(Transfer &pen) const;
    // The debug dump element; guides, hints and anchors are not written.
    void writeXml(std::ostream &out) const;

    // Checks and repairs used by the glyph outline operations.
    bool removeClosingDuplicates();
    ComponentList::iterator findComponent(const std::string &componentName);
    bool hasFractionalCoordinates() const;
    // The smallest and largest x where the outline crosses the horizontal at y.
    bool horizontalExtentAt(double y, double &xMin, double &xMax) const;
};

} // namespace bm
