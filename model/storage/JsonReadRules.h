#pragma once

#include <QString>
#include <QtGlobal>

class BlockReader;
class QColor;
class QImage;
class QPointF;
class QRectF;

// What both JSON block readers share: which arrays hold objects of a fixed type, the order
// in which the members of an object are read, and the conversions of value texts.
namespace jsonio {

// Deepest nesting of objects and arrays a JSON reader opens; deeper input is an error.
constexpr int kMaxJsonDepth = 256;

// Arrays whose element objects read "objectType" 0 when they carry none: the caller reads
// them with a fixed element type.
bool isTypedElementArray(int tag);
// Members are read by ascending weight, members of equal weight by key.
int memberOrderWeight(int tag);

// A byte written as a one-character string: its Latin-1 code, else the first UTF-8 byte.
char charFromText(const QString &text);
// "x y" into the point, "x y width height" into the rectangle; any other number of parts
// (empty parts count) leaves the target unchanged.
void pointFromText(const QString &text, QPointF &point);
void rectFromText(const QString &text, QRectF &rect);
// Decimal text as an unsigned 64-bit value; negative decimals wrap, other text gives 0.
quint64 uint64FromText(const QString &text);
// A double as an unsigned 64-bit value: clamped to the range, negatives wrapped, NaN 0.
quint64 uint64FromNumber(double value);
QByteArray bytesFromHex(const QString &text);
// An image block: its "PNG" member, hexadecimal PNG data. No block leaves the image alone.
void readPngImageBlock(BlockReader &reader, QImage &image);

} // namespace jsonio
