#pragma once

#include "model/contours/Contour.h"
#include "model/contours/CurveEx.h"
#include "model/segments/ContourSegment.h"

#include <QMap>
#include <QTransform>

// The type id of advanced contours: a controller, never read from files.
constexpr int kAdvancedContourTypeId = -17;

// The segment starting at node index k (an index past the end means the last node); false
// for contours of fewer than two nodes or when no segment starts there.
bool segmentAtNode(const mvContour &contour, int k, CurveEx &out);

// A short-lived companion of one contour: evaluation at extended parameters (node index of a
// segment's start plus the position within it), hit tests and stepping along the outline. It
// keeps the segment it evaluated last and the contour's segments by first node index; both
// are dropped whenever the contour reports a change.
class AdvancedContourImpl : public ObjectImpl {
public:
    explicit AdvancedContourImpl(const mvContour &contour);
    ~AdvancedContourImpl() override;

    int typeId() const override { return kAdvancedContourTypeId; }
    bool update() override;

    bool evaluate(double x);
    QPointF lastPoint() const { return lastPoint_; }
    bool pointAt(double x, QPointF &out);
    bool containsPoint(const QPointF &p, double tolerance);
    bool nearEnd(const QPointF &p, double tolerance);
    double nearestDistance() const { return nearestDistance_; }
    double nearestParam() const { return nearestParam_; }
    double nearestT() const;
    double tolerance() const { return tolerance_; }

    bool isValidParam(double x) const;
    void wrapParam(double &x) const;
    int paramEnd();
    // Maps [a, b] onto the whole contour for evaluateInRange; an empty range keeps the old map.
    void setRange(int a, int b);
    bool evaluateInRange(double v);

    bool paramAfter(double x, double step, double &out) const;
    bool paramBefore(double x, double step, double &out);
    bool pointAfter(double x, double step, QPointF &out);
    bool pointBefore(double x, double step, QPointF &out);
    double tangentAngleAt(double x);
    double tangentAngleAt(double x, const QTransform &view);
    double tangentAngleAt(const mvNode &node, const QTransform &view);
    double normalAngleAt(int index) const;
    double normalAngleAt(const mvNode &node) const;
    QMap<int, double> sampleY(int samples);

    bool pixelSnap() const { return pixelSnap_; }
    void setPixelSnap(bool on, const QTransform &view);

    const mvContour &contour() const { return contour_; }

private:
    int countSegments();
    void fillSegmentCache();
    void loadCurrent(int index, const CurveEx &record);
    bool isHandle(int index) const;
    // The node index past the cubic handles at (or before) index k, for the steppers.
    bool indexPastHandles(int k, int &out) const;
    bool indexBeforeHandles(int k, int &out) const;

    int lastSegmentStart_ = -1;
    int samplesPerSegment_ = 0;
    int sampleKey_ = 0;
    QMap<int, double> ySamples_;
    mvContour contour_;
    ContourSegment currentSegment_;
    ContourSegment searchSegment_;
    CurveEx currentRecord_;
    int currentIndex_ = -1;
    QPointF lastPoint_;
    QPointF queryPoint_;
    double nearestDistance_ = 268435455.0;
    double nearestParam_ = 0;
    double tolerance_ = 0;
    int segmentCount_ = -1;
    double rangeScale_ = 1;
    double rangeOffset_ = 0;
    bool pixelSnap_ = false;
    QTransform snapTransform_;
    QMap<int, CurveEx> segmentCache_;
};

// The handle; copies share the implementation.
class mvAdvancedContour : public mvObject {
public:
    mvAdvancedContour() = default;
    explicit mvAdvancedContour(const mvContour &contour);
    // Any object viewed as a contour.
    explicit mvAdvancedContour(const mvObject &object);

    AdvancedContourImpl *advancedImpl() const { return static_cast<AdvancedContourImpl *>(impl()); }
    AdvancedContourImpl *operator->() const { return advancedImpl(); }
};
