#include "model/segments/AdvancedContour.h"

#include "model/segments/ContourSegmentWalk.h"

#include <cmath>

AdvancedContourImpl::AdvancedContourImpl(const mvContour &contour) : contour_(contour)
{
    addReference(contour_);
}

AdvancedContourImpl::~AdvancedContourImpl() = default;

bool AdvancedContourImpl::update()
{
    currentIndex_ = -1;
    segmentCache_.clear();
    return true;
}

int AdvancedContourImpl::countSegments()
{
    segmentCount_ = 0;
    forEachContourSegment(contour_, [this](const CurveEx &segment) {
        ++segmentCount_;
        lastSegmentStart_ = segment.leftIdx;
    });
    return segmentCount_;
}

void AdvancedContourImpl::fillSegmentCache()
{
    forEachContourSegment(contour_, [this](const CurveEx &segment) { segmentCache_[segment.leftIdx] = segment; });
}

void AdvancedContourImpl::loadCurrent(int index, const CurveEx &record)
{
    currentIndex_ = index;
    currentRecord_ = record;
    currentRecord_.snapToDevicePixels(pixelSnap_, snapTransform_);
    currentSegment_.reset(currentRecord_);
}

bool AdvancedContourImpl::evaluate(double x)
{
    // The cache is also empty when pointAt loaded the current segment first.
    if (currentIndex_ < 0 || segmentCache_.isEmpty())
        fillSegmentCache();
    const int k = int(std::trunc(x));
    const auto found = segmentCache_.constFind(k);
    if (found == segmentCache_.constEnd())
        return false;
    if (k != currentIndex_)
        loadCurrent(k, found.value());
    lastPoint_ = contour_.contourImpl()->transform.map(currentSegment_.pointAt(x - currentIndex_));
    return true;
}

bool AdvancedContourImpl::pointAt(double x, QPointF &out)
{
    const int k = int(std::trunc(x));
    if (k != currentIndex_) {
        CurveEx record;
        if (!segmentAtNode(contour_, k, record)) {
            currentIndex_ = -1;
            return false;
        }
        loadCurrent(k, record);
    }
    if (currentRecord_.countPoints < 2 || currentRecord_.countPoints > 4)
        return false;
    out = currentSegment_.pointAt(x - currentIndex_);
    return true;
}

bool AdvancedContourImpl::containsPoint(const QPointF &p, double tolerance)
{
    tolerance_ = tolerance;
    nearestDistance_ = tolerance;
    queryPoint_ = p;
    forEachContourSegment(contour_, [this](const CurveEx &segment) {
        searchSegment_.reset(segment);
        double t = 0, d = 0;
        if (searchSegment_.nearestWithin(queryPoint_, t, d, tolerance_) && d < nearestDistance_) {
            nearestDistance_ = d;
            nearestParam_ = segment.leftIdx + t;
        }
    });
    if (nearestDistance_ >= tolerance_)
        return false;
    evaluate(nearestParam_);
    return true;
}

bool AdvancedContourImpl::nearEnd(const QPointF &p, double tolerance)
{
    if (contour_.isNull() || contour_.impl()->isReleased() || contour_.nodesCount() < 2 || contour_.closed())
        return false;
    tolerance_ = tolerance;
    nearestDistance_ = tolerance;
    queryPoint_ = p;
    const double toFirst = contour_.first().distanceTo(p);
    if (toFirst < nearestDistance_) {
        nearestDistance_ = toFirst;
        nearestParam_ = 0;
    }
    const double toLast = contour_.last().distanceTo(p);
    if (toLast < nearestDistance_) {
        nearestDistance_ = toLast;
        nearestParam_ = contour_.nodesCount() - 1;
    }
    if (nearestDistance_ >= tolerance_)
        return false;
    evaluate(nearestParam_);
    return true;
}

double AdvancedContourImpl::nearestT() const { return contourExToT(contour_, nearestParam_); }

bool AdvancedContourImpl::isValidParam(double x) const
{
    return x >= 0 && x <= (contour_.isNull() ? 0 : contour_.nodesCount());
}

void AdvancedContourImpl::wrapParam(double &x) const
{
    const int n = contour_.isNull() ? 0 : contour_.nodesCount();
    if (x < 0)
        x += n;
    if (x > n)
        x -= n;
}

int AdvancedContourImpl::paramEnd()
{
    countSegments();
    return lastSegmentStart_ + 1;
}

void AdvancedContourImpl::setRange(int a, int b)
{
    const int segments = countSegments();
    if (a == b)
        return; // an empty range maps nothing; the previous map stays usable
    rangeOffset_ = a;
    rangeScale_ = double(segments) / (b - a);
}

bool AdvancedContourImpl::evaluateInRange(double v) { return evaluate((v - rangeOffset_) * rangeScale_); }

void AdvancedContourImpl::setPixelSnap(bool on, const QTransform &view)
{
    pixelSnap_ = on;
    snapTransform_ = view;
}

mvAdvancedContour::mvAdvancedContour(const mvContour &contour) : mvObject(new AdvancedContourImpl(contour)) {}

mvAdvancedContour::mvAdvancedContour(const mvObject &object) : mvAdvancedContour(mvContour(object)) {}
