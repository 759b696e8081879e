#pragma once

#include "model/contours/ContourImpl.h"

#include <QLineF>
#include <QPolygonF>
#include <QVector>

#include <QList>

// The handle of a contour. On a closed contour of n nodes an index is first brought
// into range (negative: + n, else mod n); an index below -n stays invalid. On an open
// contour indices are used as given.
class mvContour : public mvObject {
public:
    mvContour() = default;
    // Shares the object when it is a contour; any other object gives the null handle.
    mvContour(const mvObject &other);
    explicit mvContour(ContourImpl *impl);
    // A new empty open contour.
    static mvContour create();
    // A contour over these node objects; empty when there are more than a contour takes.
    mvContour(const mvNodeList &nodes, bool closed);
    // One new node of the type per point; an open run of off-curve points gets on-curve ends.
    mvContour(const QVector<QPointF> &points, int type, bool closed);
    mvContour(const QList<QPointF> &points, int type, bool closed);
    // On nodes at the top-left, top-right, bottom-right and bottom-left corners; closed.
    explicit mvContour(const QRectF &rect);
    explicit mvContour(const QLineF &line);
    mvContour(const bm::Contour *source, bool round);
    // An open contour of one segment: on, on; on, off, on; or on, curve, curve, on.
    explicit mvContour(const CurveEx &segment);
    mvContour(const QVector<CurveEx> &segments, bool closed);

    static int instanceType() { return ModelType::Contour; }

    ContourImpl *contourImpl() const { return static_cast<ContourImpl *>(impl()); }

    // Whole list.
    const mvNodeList &nodes() const;
    int nodesCount() const;
    // Nodes that are not cubic handles.
    int onCurveCount() const;
    mvNode first() const;
    mvNode last() const;
    bool isFirst(const mvNode &node) const;
    bool isLast(const mvNode &node) const;
    bool findNode(const QString &name, mvNode &out) const;
    mvNode findNode(objId id) const;
    bool getSelectedNodes(mvNodeList &out) const;
    QVector<bool> selection() const;

    bool closed() const;
    void setClosed(bool flag, bool adjust);
    bool isComplete() const;

    // Index access; invalid indices give false or the null handle.
    mvNode at(int index) const;
    QPointF pointf(int index) const;
    mvNode prevLast() const;
    bool validateIndex(int &index) const;
    bool getNodeAt(int index, mvNode &out, int mask = NodeType::AnyNodeMask) const;
    bool getPoint(int index, QPointF &out, int mask = NodeType::On) const;
    bool getPrevPoint(int index, QPointF &out, int mask = NodeType::On) const;
    bool getNextPoint(int index, QPointF &out, int mask = NodeType::On) const;
    // The neighbour whatever its type goes to out; the result tells whether it matches.
    bool getNext(int index, mvNode &out, int mask = NodeType::On) const;
    bool getPrev(int index, mvNode &out, int mask = NodeType::On) const;
    bool getNext(const mvNode &node, mvNode &out, int mask = NodeType::On) const;
    bool getPrev(const mvNode &node, mvNode &out, int mask = NodeType::On) const;
    // Moves the node at index, index - 1 or index + 1 with rounding requested.
    mvNode setPoint(int index, const QPointF &point);
    mvNode setPrev(int index, const QPointF &point);
    mvNode setNext(int index, const QPointF &point);
    QPointF getFirstPoint(int n = 0) const;
    QPointF getLastPoint(int n = 0) const;
    bool containsNode(const mvNode &node) const;
    // Whether the two contours can be interpolated; strong asks for equal node types.
    bool isCompatible(const mvContour &other, bool strong) const;
    QPolygonF nodePolygon() const;
    void disableSmartCorners();
    void reserve(int count);

    // Forwarders to the node-list operations.
    void assign(const mvContour &other, bool keepSelection);
    void assign(const mvNodeList &list, bool keepSelection);
    void assign(const bm::Contour *source, bool round);
    bool append(const mvNodeList &list);
    void append(const mvContour &other);
    void updateIndices();
    void assignOwner();
    bool bindDependencies();

    // Outline measures, cached in the contour until it changes. The path and the boxes are
    // in the nodes' own coordinates (before the contour's matrix) unless a transformation is
    // given; the area is signed, positive counter-clockwise with y up, 0 for an open contour.
    const QVector<CurveEx> &segments() const;
    const QPainterPath &path() const;
    double cachedArea() const;
    QRectF boundingBox() const;
    // The box of the outline under the contour's matrix followed by the transformation.
    QRectF inkBox(const QTransform &transformation) const;
    // Appends the pieces of the outline from parameter `from` to parameter `to` (segment
    // index plus position within it); a value above the segment count is reduced by it,
    // and when `from` lies after `to` the stretch runs to the end and on from the start.
    void appendStretch(double from, double to, QVector<CurveEx> &out) const;

    // The node sharing a type bit with typeMask nearest to the point (nodes' own
    // coordinates), within the tolerance inclusive; out is left alone when none is.
    bool hitTest(const QPointF &point, mvNode &out, int typeMask, double tolerance) const;
};

Q_DECLARE_TYPEINFO(mvContour, Q_MOVABLE_TYPE);

// The open circle of four cubic arcs the canvas draws for round markers; 13 nodes, the
// last repeating the first.
mvContour circleContour(const QPointF &center, double radius);
