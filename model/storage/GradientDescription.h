#pragma once

#include <QVariantMap>

class QBrush;
class QColor;
class QGradient;

// A gradient as a variant map, the form brush blocks store it in: "type" ("linear",
// "radial" or "conical"), "spread", the geometry of the type, and "stops" as a list of
// maps with "position" and "color" (#aarrggbb).
QVariantMap gradientDescription(const QGradient &gradient);

// A brush of the described gradient; false (brush untouched) when the map describes none.
bool brushFromGradientDescription(const QVariantMap &description, QBrush &brush);
