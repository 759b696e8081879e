#pragma once

struct CurveEx;
class BlockReader;
class BlockWriter;

// The block record of a curve segment, as the contour graph's edges keep it: the point
// count and points, the contour and node indices, the parameter and the bounds, each
// left out when 0 (or null).
void writeCurveExBlock(const CurveEx &curve, BlockWriter &writer);

// Tags in any order into the segment; fields not present keep their values. At most four
// points are stored. False for a foreign tag or a point count no segment has.
bool readCurveExBlock(CurveEx &curve, BlockReader &reader);

// The older untagged form: count, four points, contour index, left and right node
// index, parameter, then the bounds as x, y, width, height.
bool readCurveExPositional(CurveEx &curve, BlockReader &reader);
