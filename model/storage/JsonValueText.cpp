#include "model/storage/JsonValueText.h"

#include "brelmark/text/NumberText.h"
#include "brelmark/text/Strings.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace jsonio {

namespace {

// ARGB to SVG colour name; where several names share a colour the last one in Qt's list
// wins, and "transparent" names ARGB 0. Built once, read-only afterwards.
const QHash<QRgb, QString> &colorNames()
{
    static const QHash<QRgb, QString> names = [] {
        QHash<QRgb, QString> table;
        for (const QString &name : QColor::colorNames())
            table.insert(QColor(name).rgba(), name);
        table.insert(0, QStringLiteral("transparent"));
        return table;
    }();
    return names;
}

} // namespace

int realDecimals(double precision)
{
    if (!(precision > kMinRealDecimals))
        return kMinRealDecimals;
    return std::min(static_cast<int>(precision), kMaxRealDecimals);
}

QString realText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return QString::fromStdString(bm::formatNumber(value, decimals));
}

QString pointText(const QPointF &point)
{
    return realText(point.x(), kGeometryDecimals) + QLatin1Char(' ') + realText(point.y(), kGeometryDecimals);
}

QString rectText(const QRectF &rect)
{
    return pointText(rect.topLeft()) + QLatin1Char(' ') + realText(rect.width(), kGeometryDecimals) +
           QLatin1Char(' ') + realText(rect.height(), kGeometryDecimals);
}

QString colorText(const QColor &color)
{
    const auto name = colorNames().constFind(color.rgba());
    if (name != colorNames().constEnd())
        return *name;
    return color.name(color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
}

QString escapedText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(bm::jsonEscape(std::string_view(utf8.constData(), utf8.size())));
}

bool isJsonInteger(const QString &text)
{
    static const QRegularExpression integer(QStringLiteral("\\A-?(0|[1-9][0-9]*)\\z"));
    return integer.match(text).hasMatch();
}

bool isJsonFractionalNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("\\A-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][-+]?[0-9]+)?\\z"));
    return !isJsonInteger(text) && number.match(text).hasMatch();
}

QString hexText(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex()); }

} // namespace jsonio
