#pragma once

#include "model/contours/Node.h"

#include <QList>

class mvContour;

// Appends the runs of on-curve nodes that lie on top of the node starting them (Manhattan
// distance at most tolerance), in contour order; a run of a closed contour may wrap past
// its end but never reaches the two nodes before its start. True when the list is
// then not empty.
bool findCoincidentNodeRuns(const mvContour &contour, QList<mvNodeList> &runs, double tolerance);
