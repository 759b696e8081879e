#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// A named node as it stood when its names were saved: the placed position, the node's
// type and state word and its name.
struct NamedNodeRecord {
    QPointF position;
    int state = 0;
    QString name;
};

using NamedNodeRecords = QList<NamedNodeRecord>;
