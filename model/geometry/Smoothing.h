#pragma once

#include <QPointF>

#include <vector>

// Moving-average smoothing of the entries s..e (inclusive) with a window of n values. The
// filter writes back into the vector as it goes, so later windows read smoothed values;
// ranges shorter than the window are padded with copies of their end values. Bad ranges
// and windows below 2 leave the vector unchanged.
void smoothValuesInPlace(std::vector<double> &values, int s, int e, int n);
void smoothPointsInPlace(std::vector<QPointF> &points, int s, int e, int n);

// A smoothed copy of points[start, end): each point is the mean of its neighbourhood, the
// neighbourhood narrowing towards both ends. A point whose neighbourhood is empty (very
// short input, windows below 2) is copied.
std::vector<QPointF> smoothedPoints(const std::vector<QPointF> &points, int start, int end, int n);
