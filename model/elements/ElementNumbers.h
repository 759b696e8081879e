#pragma once

#include <QString>

#include <string>

// Numbers in element attributes, independent of the locale.

// The shortest fixed-notation text that reads back as exactly the same double.
QString roundTripNumberText(double value);
// The whole text (blanks around it allowed) as a finite number; ok is false otherwise.
double parseNumberText(const std::string &text, bool *ok = nullptr);
// Whole numbers (to within 0.01) as their integer part, anything else with two decimals.
QString twoDecimalNumberText(double value);
