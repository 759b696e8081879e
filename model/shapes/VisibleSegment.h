#pragma once

#include "model/contours/CurveEx.h"

#include <QPointF>
#include <QVector>

#include <utility>

class ContourImpl;
class mvContour;

// A small loop at a corner of a closed contour: from the crossing point the outline runs
// along the end of one segment, a short straight segment and the start of the segment
// after it, back to the crossing. Drawing may skip the loop (the stretch from start to end).
struct VisibleSegment {
    // Built from the contour's cached segments; degenerate when a parameter lies past them
    // or the loop does not turn.
    VisibleSegment(const mvContour &contour, double start, double end);

    // Where the straight segment begins (A) and ends (B).
    QPointF lineStart() const { return firstPiece.p1(); }
    QPointF lineEnd() const { return secondPiece.p0(); }
    // The centroid of the corner triangle (corner point, A, B).
    QPointF probe() const { return (cornerPoint + lineStart() + lineEnd()) / 3; }
    // Strictly inside the corner triangle; the edges do not count.
    bool cornerContains(const QPointF &point) const;

    // Not counted: the contour's data holds it.
    const ContourImpl *contour = nullptr;
    QPointF cornerPoint;
    double startParam = 0;
    double endParam = 0;
    bool turnsLeft = false;
    bool degenerate = true;
    bool hidden = false;
    CurveEx firstPiece;
    CurveEx secondPiece;
};

// The records of one contour for each contour that has any, in the order they were stored.
class VisibleSegmentMap {
public:
    using Entry = std::pair<const ContourImpl *, QVector<VisibleSegment>>;

    bool isEmpty() const { return entries_.isEmpty(); }
    void clear() { entries_.clear(); }
    // Replaces an earlier list of the same contour.
    void insert(const ContourImpl *contour, const QVector<VisibleSegment> &records);
    // Null when the contour has no records.
    const QVector<VisibleSegment> *find(const ContourImpl *contour) const;
    const QVector<Entry> &entries() const { return entries_; }

private:
    QVector<Entry> entries_;
};

// The short loops a closed contour makes about its straight segments, appended to out;
// a record is hidden when its turn equals the orientation. False for an open contour or
// one of fewer than four segments, otherwise whether out holds any record.
bool findLoops(const mvContour &contour, QVector<VisibleSegment> &out, bool orientation);
