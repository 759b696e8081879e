#pragma once

#include <QString>
#include <QStringView>

// Node names inside the contour text form. Bytes of the UTF-8 name outside
// [A-Za-z0-9._-] are written as %XX, so a name never holds a blank, a quote, a colon or
// a brace that the entry syntax would split at.
QString encodeNodeName(const QString &name);

// Reads both the encoded form and older plain names: only a "%" followed by two
// hexadecimal digits is decoded, anything else is kept as it stands.
QString decodeNodeName(QStringView text);
