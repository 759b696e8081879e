#include "model/shapes/ShapeFuzzyCompare.h"

#include <algorithm>
#include <cmath>

bool fuzzyEqual(double a, double b)
{
    return std::min(std::fabs(a), std::fabs(b)) >= std::fabs(a - b) * 1e12;
}

bool fuzzyEqualTransforms(const QTransform &t1, const QTransform &t2)
{
    return fuzzyEqual(t1.m11(), t2.m11()) && fuzzyEqual(t1.m12(), t2.m12()) && fuzzyEqual(t1.m13(), t2.m13()) &&
           fuzzyEqual(t1.m21(), t2.m21()) && fuzzyEqual(t1.m22(), t2.m22()) && fuzzyEqual(t1.m23(), t2.m23()) &&
           fuzzyEqual(t1.m31(), t2.m31()) && fuzzyEqual(t1.m32(), t2.m32()) && fuzzyEqual(t1.m33(), t2.m33());
}
