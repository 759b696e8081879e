#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A node as the contour text form carries it, free of any contour, so that the writer
// and the parser can be checked (and fuzzed) on plain data.
struct ContourTextNode {
    QPointF position;
    // The type/state word; the writer leaves out the selected and preview bits.
    quint16 state = 1;
    // Meaningful with the smart-corner bit (0x4000).
    double radius = 0;
    bool hasRadius = false;
    QString name;
};

// Longest entry the parser takes; the writer's entries are a few dozen characters.
constexpr int kMaxContourTextEntryLength = 1 << 16;

// The entries of the "nodes" array, one node or one cubic segment (two handles and the
// node that ends it) each, then the final node's markers. A pretty-printing writer puts
// two blanks between coordinate pairs.
QStringList nodeEntryTexts(const std::vector<ContourTextNode> &nodes, bool pretty);

// Appends the nodes of one entry. Unknown words are passed over; an over-long entry or
// a number too large for a coordinate refuses the entry: false, nothing appended, and
// the reason in error when given.
bool parseNodeEntry(QStringView entry, std::vector<ContourTextNode> &nodes, QString *error = nullptr);
