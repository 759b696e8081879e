#pragma once

#include <QPainterPath>
#include <QPointF>

// Whether the path passes closer than r to P. Exact asks Qt whether the path meets the
// circle; otherwise lines are measured directly and cubics through up to 20 chords.
bool pathNearPoint(const QPointF &p, double r, const QPainterPath &path, bool exact);
// The shoelace sum over the path's elements, control points included, is positive.
bool isPathAreaPositive(const QPainterPath &path);
