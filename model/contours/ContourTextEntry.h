#pragma once

#include "model/contours/ContourNodeRecord.h"

#include <QStringList>
#include <QStringView>

#include <vector>

// Longest entry the parser takes; the writer's entries are a few dozen characters.
constexpr int kMaxContourTextEntryLength = 1 << 16;

// The entries of the "nodes" array, one node or one cubic segment (two handles and the
// node that ends it) each, then the final node's markers. A pretty-printing writer puts
// two blanks between coordinate pairs.
QStringList nodeEntryTexts(const std::vector<ContourNodeRecord> &nodes, bool pretty);

// Appends the nodes of one entry. Unknown words are passed over; an over-long entry or
// a number too large for a coordinate refuses the entry: false, nothing appended, and
// the reason in error when given.
bool parseNodeEntry(QStringView entry, std::vector<ContourNodeRecord> &nodes, QString *error = nullptr);
