#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/contours/Node.h"
#include "brelmark/geometry/contours/Polyline.h"
#include "brelmark/geometry/curves/Rect.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace bm {

class Transfer;

// An outline contour: typed nodes in drawing order, an open flag and a name.
class Contour {
public:
    std::string name;
    bool open = false;
    NodeList nodes;
    void *opaque = nullptr; // carried by copies, never read here

    Contour() = default;
    explicit Contour(bool isOpen) : open(isOpen) {}
    Contour(const Contour &) = default;
    Contour(Contour &&) noexcept = default;
    Contour &operator=(const Contour &) = default;
    Contour &operator=(Contour &&) noexcept = default;
    // Blend of two contours with the same node count; empty otherwise.
    Contour(const Contour &a, const Contour &b, double fx, double fy, int angleMode);

    // Records, streaming and arithmetic.
    void transferTo(Transfer &pen) const;
    // The debug dump element.
    void writeXml(std::ostream &out) const;
    NodeIter onCurveNodeAt(int index);
    Contour &transform(const Matrix &m);
    Contour transformedCopy(const Matrix &m) const;
    bool isEqual(const Contour &other, bool ignoreOpen) const;
    Point midPoint() const;
    bool containsOffPoint() const;
    bool containsCurvePoint() const;
    Contour operator+(const Contour &other) const;
    Contour operator-(const Contour &other) const;
    Contour &operator+=(const Contour &other);
    Contour &operator-=(const Contour &other);

    // Measures.
    double area() const;
    double curveLength() const;
    Rect boundingBox(const Matrix &m, bool prepareExport = false) const;

    // Polylines and containment.
    void polyline(Polyline &out, int quality) const;
    bool contains(const Point &p) const;
    bool containsContour(const Contour &other, bool winding) const;

    // Editing.
    void reverse();
    bool removeClosingDuplicate(bool remove);
    bool autoSmooth();
    bool autoInterpolated();
    bool autoClose(double tolerance);
    bool setStartNode(NodeIter position, bool dropClosingDuplicate);
    NodeIter lowerLeftNode();
    bool nodeAtRunningIndex(NodeIter &out, int &runningIndex, int targetIndex);
    bool nearestNode(NodeIter &out, const Node &probe, double &maxDistance);

    // Compatibility between masters.
    int compatibility(const Contour &other, bool deep) const;
    bool cornerInfo(NodeConstIter node, double &crossValue, double &dotValue, double &incomingSquared,
                    double &outgoingSquared) const;
    void makeCompatible(Contour &other, bool alignStart, bool matchSegments);

    // Appends one cubic piece of an elliptical arc given in unit-circle space.
    void appendArcSegment(double cx, double cy, double theta1, double theta2, double rx, double ry,
                          double rotation);

    // Quadratic runs become cubic curves within tolerance; cubics and lines stay.
    void toCurves(double tolerance = 5.0, bool shortSplines = false);
    // Cubic curves become quadratic runs within tolerance (squared distances); shortSplines
    // puts an on-curve point after every two off-curve points.
    void toShortSplines(double tolerance = 5.0, bool shortSplines = true, bool roundCoordinates = false);
    // Drops on-curve points that merely repeat the implied midpoint of their off-curve neighbours.
    void filterOnPoints();
    // Appends the contour as a dense polyline (TrRender).
    static void toPolyline(std::vector<Point> &points, const Contour &contour, int quality);

    // Clean-up.
    // Fitted through a polyline with cubic curves (open unless the fit closes it); empty
    // without points.
    Contour(const std::vector<Point> &points, double tolerance);
    void appendFittedPoints(const std::vector<Point> &points, double tolerance);
    // Closed before open, positive area before negative, then rows of reading order.
    static bool sortsBefore(const Contour &a, const Contour &b);
    // Collapses steps shorter than size between two long edges turning the same way.
    void removeNotches(double size, bool positive);
    // The segment ending at the on-curve node: 2 points (line), 4 (cubic), 0 when unusable;
    // a contour of one node gives its point.
    int segmentPoints(NodeConstIter node, std::vector<Point> &points) const;
    bool nextOnCurve(NodeIter from, NodeIter &found);
    bool previousOnCurve(NodeIter from, NodeIter &found);
    // A name matches whole or as the part before a comma; runningIndex counts every node visited.
    bool findNodeByName(NodeIter &out, int &runningIndex, const std::string &nodeName);
    // Copies this contour's names onto other's nodes in order when the node counts agree.
    void copyNodeNames(Contour &other) const;
    void clearNodeNames();
};

// Two vectors with squared lengths above 1 that point the same way.
bool isSmoothJoin(const Point &a, const Point &b);

// Brings the corresponding contours of several masters into step (first and last decide).
void makeContoursCompatible(const std::vector<Contour *> &contours);

} // namespace bm
