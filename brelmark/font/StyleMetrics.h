#pragma once

#include "brelmark/geometry/curves/Matrix.h"

#include <iosfwd>
#include <map>
#include <string>

namespace bm {

class Font;
class Transfer;

// The vertical metrics of a style in font units, with the width and weight classes.
class Metrics {
public:
    double upm = 1000;
    double ascender = 750;
    double descender = -250;
    double lineGap = 100;
    double safeTop = 750;
    double safeBottom = 250; // a distance below the baseline
    double capsHeight = 700;
    double xHeight = 500;
    double width = 5;    // OS/2 width class
    double weight = 400; // OS/2 weight class
    double italicAngle = 0;
    double caretOffset = 0;
    double underlinePosition = -100;
    double underlineThickness = 50;
    double curveTension = 0.6;
    double measurementLine = 250;
    Matrix matrix;
    std::map<std::string, double> dict; // "hhea_ascender", "strikeout_size", ...

    // Everything but width and weight from the units per em.
    void setDefaults(double unitsPerEm);
    // Scales the vertical metrics, the matrix and dict to new units per em. Units per em
    // that are not positive (either side) change nothing.
    void scaleToUpm(double newUpm);
    bool dictValue(const std::string &key, double &value) const;
    void transferTo(Transfer &pen) const;
    // The debug dump element: upm and the values that differ from the defaults for it.
    void writeXml(std::ostream &out) const;

    // Measured on "h" or "b" ("p" or "q", "H" or "I", "x" or "y"); the stored value without
    // a font or without either glyph.
    double measureAscender(Font *font) const;
    double measureDescender(Font *font) const;
    double measureCapsHeight(Font *font) const;
    double measureXHeight(Font *font) const;
    double measureFifthOfUpm() const;
};

} // namespace bm
