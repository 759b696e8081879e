#pragma once

#include <QTransform>

// Equal to within a relative 1e-12: min(|a|, |b|) >= |a - b| * 1e12. Relative only, so 0
// equals only 0.
bool fuzzyEqual(double a, double b);
// All nine coefficients fuzzy-equal.
bool fuzzyEqualTransforms(const QTransform &t1, const QTransform &t2);
