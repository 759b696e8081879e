#pragma once

#include <vector>

namespace bm {

class Contour;
class Shape;

// One row per master, each in matched order: entry i of every row is the i-th correspondence.
using ContourTable = std::vector<std::vector<Contour>>;
using ContourRefTable = std::vector<std::vector<Contour *>>;

// Results of the compatibility operations; larger values mean more was done.
enum MasterCompatibilityResult : int {
    mcFailed = 0,
    mcNothingNeeded = 1,
    mcAdjusted = 2,
    mcRecut = 3,
};

// Makes the masters' contours correspond and interpolate: below level 1 only contours that
// are compatible as they stand pass, from 1 adjustable ones are adjusted, above 1 groups of
// up to three closed contours may be re-cut. The masters change only when every group
// succeeds. With fewer than two masters the result is their count.
int makeMastersCompatible(const std::vector<Shape *> &masters, int level);

// Copies of every master's contours under its matrix, in corresponding order; the number of
// contours per master, 0 on failure.
int matchMasterContours(const std::vector<Shape *> &masters, ContourTable &table);

// One group of corresponding contours (one per master, null for a missing one); changes them
// in place.
int makeContoursCompatible(const std::vector<Contour *> &contours, int level);

// True when the masters' contours already correspond in list order; the table holds the
// masters' own contours in matched order.
bool checkMasterContourOrder(const std::vector<Shape *> &masters, ContourRefTable &table);

// Every master's contour list becomes copies of its table row.
void replaceMasterContours(const std::vector<Shape *> &masters, const ContourRefTable &table);
void releaseContourTable(ContourRefTable &table);

// Position of the contour in the shape's list by identity; -1 when absent.
int contourIndex(const Shape &shape, const Contour *contour);

} // namespace bm
