#pragma once

#include "model/contours/Node.h"
#include "model/core/PropertyDouble.h"

// Smart corners: a rounded corner kept as a radius on an on-curve node (state bit
// SmartAngle) instead of as outline geometry; the shape builders draw the rounding.
// The radius is an object of its own, stored in the node's "radius" attribute and linked
// to the node both ways; the node slots smartAngleR, setSmartAngleR, setSmartAngleEnbl
// and isSmartAngle read and change it.

// The object in the node's "radius" attribute, or the null handle.
mvObject radiusObject(const mvNode &node);
// Stores the object as the node's radius, enables the corner and links the two.
void setRadiusObject(mvNode &node, const mvObject &object);
// The radius object as a double property; null when absent.
mvPropertyDouble radiusProperty(const mvNode &node);

// Reshapes the cubic handles on either side of an on-curve corner: each far handle is
// pushed out to 1.2 times its length and both handles of the segment are pulled to
// tension times the way to that point. False when neither side is a cubic that could be
// reshaped.
bool setSmartSharp(mvNode &node, double tension = 0.6);
