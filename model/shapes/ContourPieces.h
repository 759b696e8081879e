#pragma once

#include "model/contours/Contour.h"
#include "model/contours/CurveEx.h"

#include <QList>
#include <QTransform>
#include <QVector>

namespace bm {
class Contour;
}

// Contours seen as runs of segments along a parameter: segment index plus the position
// within the segment, from 0 to the segment count.
namespace contourpieces {

// The segments of the contour in order, placed by its own matrix and then by placement.
QVector<CurveEx> placedCurves(const mvContour &contour, const QTransform &placement);
// The parameters on the knife of its crossings with the other segments.
QList<double> crossingParams(const QVector<CurveEx> &knife, const QVector<CurveEx> &other);
// The point at a parameter; the parameter is held to the run's range.
QPointF pointAt(const QVector<CurveEx> &curves, double t);
// The open stretch between parameters lo < hi.
QVector<CurveEx> stretch(const QVector<CurveEx> &curves, double lo, double hi);
// The nodes mapped by the transformation, appended to a font-data contour.
void drawTo(const mvContour &contour, bm::Contour &target, const QTransform &transform);

} // namespace contourpieces
