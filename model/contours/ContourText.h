#pragma once

#include <QString>

class BlockWriter;
class ContourImpl;

// The contour text form of the JSON packages: the "nodes" array of short texts, one
// node or one cubic segment each ("100 0 150 50 150.5 100 {n:'top'}").

// Writes the "nodes" array; nothing for a contour without nodes.
void writeNodesText(const ContourImpl &contour, BlockWriter &writer);

// Appends the nodes of one entry to the contour as it stands. False, with the reason in
// error and nothing appended, for an entry the parser refuses or nodes beyond what a
// contour takes.
bool parseNodesText(ContourImpl &contour, const QString &entry, QString *error = nullptr);
