#pragma once

#include <QString>
#include <QStringView>

// Numbers of the contour text form, the same in every locale.

// Rounded to 4 decimals (halves away from zero, judged on the decimal value) in fixed
// notation, trailing zeros trimmed: 1234.5678 stays, 0.12345 gives 0.1235, 2.00003 gives 2.
QString formatTextNumber(double value);

// A whole token in C notation ("12", "-0.5", "+3", "1e2"); false for anything else,
// including infinities and NaN.
bool parseTextNumber(QStringView token, double &value);
