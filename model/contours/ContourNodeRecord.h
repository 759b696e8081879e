#pragma once

#include "model/contours/PackedNodes.h"

#include <QString>

// A node as the contour's text and XML forms carry it: the packed record and its name,
// free of any contour, so that the writers and readers can be checked (and fuzzed) on
// plain data.
struct ContourNodeRecord : PackedNodeRecord {
    ContourNodeRecord() = default;
    ContourNodeRecord(double x, double y, quint16 state, double radius = 0, const QString &name = QString())
        : PackedNodeRecord{x, y, state, radius}, name(name)
    {
    }

    QString name;
};
