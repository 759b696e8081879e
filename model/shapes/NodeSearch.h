#pragma once

#include "model/contours/Contour.h"

#include <QList>
#include <QPointF>

// The node sharing a type bit with type that lies nearest to the point, within distance
// (inclusive), over the contours in order; null when none.
mvNode nearestNodeOfType(const QList<mvContour> &contours, const QPointF &point, int type, double distance);
