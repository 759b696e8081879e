#pragma once

#include <QColor>
#include <QPen>
#include <QString>

#include <array>

class QSettings;

// How one kind of guide line is drawn; only the opacity is stored, under a key made from
// the name.
struct GuidePen {
    QPen pen;
    QColor colour; // a second colour
    double opacity = 0;
    QString name;

    void set(const QString &penName, const QPen &penValue, const QColor &secondColour, double penOpacity);
    // "guide.<name>.opacity" with the current opacity as fallback; no clamp.
    void loadOpacity(QSettings &settings);
    // Into the given store, or the application's settings store when none is given.
    void storeOpacity(QSettings *settings = nullptr) const;
};

// The six pens, in the order they are loaded and stored.
enum GuidePenKind { metricsGuidePen, fontGuidePen, glyphGuidePen, elementGuidePen, hintGuidePen, zoneGuidePen };

namespace pref {

extern std::array<GuidePen, 6> guidePens;

// Name, pen, second colour and opacity of all six pens back to their defaults.
void restoreGuidePens();

} // namespace pref
