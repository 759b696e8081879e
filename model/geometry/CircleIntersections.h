#pragma once

#include <QPointF>

// Crossings with circles. Two crossings come sorted by x, then by y; a tangent gives one.

// The line a x + b y + c = 0 against the circle of radius r about the centre.
int lineCircleIntersections(double a, double b, double c, double r, const QPointF &centre,
                            QPointF &first, QPointF &second);
int circleCircleIntersections(const QPointF &centre1, double r1, const QPointF &centre2,
                              double r2, QPointF &first, QPointF &second);
// The touching points of the two outer common tangents: on1First and on2First lie on one
// tangent, the second points on the other. Answers 2, or 0 when no such tangents exist
// (one circle inside the other, a zero radius, coincident centres).
int circleTangentPoints(const QPointF &centre1, double r1, const QPointF &centre2, double r2,
                        QPointF &on1First, QPointF &on1Second, QPointF &on2First,
                        QPointF &on2Second);
