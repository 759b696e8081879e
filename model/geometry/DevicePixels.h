#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>

// Snapping to device pixels: through the view transform, rounded, and back through the
// inverse (computed from the view when none is given).
QPointF snapToDevicePixel(const QPointF &p, const QTransform &view, const QTransform *inverse);
void snapLineToDevicePixels(QLineF &line, const QTransform &view, const QTransform *inverse);
void snapPathToDevicePixels(QPainterPath &path, const QTransform &view);

// Rounds the offsets half away from zero and drops projective terms; a scale within a
// relative 1e-12 of 1 without shear becomes a pure translation. Nothing when not enabled.
void cleanTransform(QTransform &t, bool enabled);
