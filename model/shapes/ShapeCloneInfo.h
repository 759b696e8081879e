#pragma once

#include "model/core/Object.h"

#include <QMap>

// What a copy of a shape or shape data takes along.
enum ShapeCloneInfo : int {
    cloneContours = 1,
    cloneAnchors = 2,
    cloneComposite = 4,
    cloneShapeGuidelines = 8,
    cloneShapePinPoints = 16,
    cloneShapeTransform = 32,
    cloneAll = -8193,
};

// One copy of a tree of objects: each source object (by its implementation) to its copy,
// so that shared data stays shared and references inside the copy find the copies.
using ShapeCloneMap = QMap<const ObjectImpl *, mvObject>;
