#pragma once

#include <QString>
#include <QStringList>

// Built-in defaults that are more than a literal.
namespace pref {

// The six switches of the TrueType autohinter's own defaults as bits 0 to 5, with the two
// PostScript autohinting switches (bits 8 and 9) on.
unsigned defaultHintingFlag();
// The sample lines of the TrueType hinting panel.
QString defaultHintingSamples();
// The metrics sample text, 17 lines each ended by a line break.
QString defaultMetricsSamples();
// The 27 predefined texts: each a title line, a line break and the sample.
QStringList defaultSampleTexts();
// The tables that are not decompiled for the tables panel.
QStringList defaultExcludedTables();

} // namespace pref
