#pragma once

#include "brelmark/geometry/curves/Matrix.h"

#include <QTransform>

// The affine part of a Qt transformation as a font-data matrix, and back.
inline bm::Matrix toFontMatrix(const QTransform &m)
{
    return bm::Matrix(m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy());
}

inline QTransform fromFontMatrix(const bm::Matrix &m)
{
    return QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy);
}
