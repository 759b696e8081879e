#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The packed node form of a contour: the bytes of its "nodesData" block, kept as they
// are until somebody needs the nodes.
//
//   node count (compact integer), then per node:
//   flag byte: bits 0-1 type code (1 on, 2 off, 3 curve, 0 other), bit 2 x delta follows,
//     bit 3 y delta follows, bit 4 smooth, bit 5 Hobby, bit 6 G2, bit 7 extra byte follows;
//   extra byte: bit 0 a smart-corner radius follows, bit 1 interpolated x, bit 2
//     interpolated y;
//   radius, x delta, y delta: compact reals, each only when flagged.
// Deltas run from (0, 0) through the previous node; deltas of at most 1e-12 are left out.

// One node as the packed form holds it.
struct PackedNodeRecord {
    double x = 0;
    double y = 0;
    // The type/state word; only the bits the form stores survive a round trip.
    quint16 state = 1;
    // The smart-corner radius when the state has the smart-corner bit.
    double radius = 0;
};

enum class PackedNodesStatus {
    Read,
    NegativeCount, // the form asks to keep the nodes there are
    Truncated,     // a record runs past the end of the bytes, or holds a number not finite
    TooManyNodes   // more nodes than the bytes can hold, or than a contour takes
};

// Reads the bytes into records. Anything but Read leaves out empty.
PackedNodesStatus readPackedNodes(const QByteArray &bytes, std::vector<PackedNodeRecord> &out);
// The reason a read failed, for messages; empty for Read.
QString packedNodesStatusText(PackedNodesStatus status);

// Writes records with 4 decimal places. Each delta is taken from the position the
// reader will have rebuilt, so rounding never accumulates along the contour.
QByteArray writePackedNodes(const std::vector<PackedNodeRecord> &records);

// Repairs runs of cubic handles, which must come in pairs between on-curve points: a
// lone handle becomes a quadratic off-curve point, a longer run keeps its last two.
// On a closed contour a run may wrap from the last node round to the first. A list of
// handles only is emptied.
void normalizeCurveRuns(std::vector<PackedNodeRecord> &records, bool closed);
