#pragma once

#include "model/shapes/builders/ShapeBuilder.h"

// A new builder of the kind the type id names, for the object factories of readers; the
// null handle for kinds this build does not make.
mvShapeBuilder createShapeBuilder(int type);
