#pragma once

#include "model/contours/ContourNodeRecord.h"

#include <vector>

class ContourImpl;
class mvNode;

// The contour's nodes as form records: position, state, smart-corner radius, name.
std::vector<ContourNodeRecord> contourNodeRecords(const ContourImpl &contour);

// The node takes the record: position (no rounding), the whole state word, the radius
// (also as "validated_radius") when the record carries a smart corner, and the name.
void assignNodeRecord(mvNode &node, const ContourNodeRecord &record);

// Appends new nodes made from the records, without rounding. False, with the records
// that fit appended, when the contour would hold more nodes than it takes.
bool appendNodeRecords(ContourImpl &contour, const std::vector<ContourNodeRecord> &records);
