#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>

// A node as the contour's text and XML forms carry it, free of any contour, so that the
// writers and readers can be checked (and fuzzed) on plain data.
struct ContourNodeRecord {
    QPointF position;
    // The type/state word.
    quint16 state = 1;
    // The smart-corner radius; meaningful with the smart-corner bit (0x4000).
    double radius = 0;
    bool hasRadius = false;
    QString name;
};
