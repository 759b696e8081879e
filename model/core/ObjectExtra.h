#pragma once

#include "model/core/ObjectLinks.h"

#include <QHash>
#include <QString>
#include <QVariant>

// What an object carries beyond its count and flags, made on first need and freed as soon
// as it is empty again.
struct ObjectExtra {
    ObjectLinks referrers;  // objects that called addReference with this object as target
    ObjectLinks references; // objects this object called addReference on
    QHash<QString, QVariant> attributes;
    QString name;
    int visitTag = 0;

    bool isEmpty() const
    {
        return referrers.empty() && references.empty() && attributes.isEmpty() && name.isEmpty() &&
               visitTag == 0;
    }
};
