#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

// The texts that the JSON block writer puts into values: numbers, points, rectangles,
// colours and escaped strings. Everything is locale-free and deterministic.
namespace jsonio {

// Geometry (points, rectangles) is written with this many decimals at most.
constexpr int kGeometryDecimals = 4;
// Other reals follow the context's precision, kept within these bounds.
constexpr int kMinRealDecimals = 4;
constexpr int kMaxRealDecimals = 10;

// The decimals used for a real under the context's precision.
int realDecimals(double precision);
// Integral values as integers, others in fixed notation with at most the given decimals,
// trimmed, never an exponent, never "-0". JSON has no NaN or infinity: those give 0.
QString realText(double value, int decimals);
// "x y" and "x y width height", each number at the geometry decimals.
QString pointText(const QPointF &point);
QString rectText(const QRectF &rect);
// A colour's SVG name when it has one, else "#rrggbb", or "#aarrggbb" below full opacity.
QString colorText(const QColor &color);
// The inside of a JSON string literal for the text (UTF-8 bytes kept, controls escaped).
QString escapedText(const QString &text);
// A complete JSON integer: an optional minus sign, then 0 or digits not starting with 0.
bool isJsonInteger(const QString &text);
// A complete JSON number that has a fraction or an exponent or both.
bool isJsonFractionalNumber(const QString &text);
// Lower-case hexadecimal digits of the bytes.
QString hexText(const QByteArray &bytes);

} // namespace jsonio
