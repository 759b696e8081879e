#include "model/contours/ContourTextNumber.h"

#include "brelmark/text/NumberText.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <system_error>

namespace contourtext {

constexpr double kTextNumberScale = 10000.0;

// Half away from zero, where "half" allows for the binary error of the scaling, so that
// the decimal 0.12345 rounds up although 0.12345 * 10^4 may land just below 1234.5.
double roundScaledHalfAway(double scaled)
{
    const double whole = std::trunc(scaled);
    const double fraction = std::fabs(scaled - whole);
    const double tolerance = std::max(1e-6, 4 * DBL_EPSILON * std::fabs(scaled));
    if (std::fabs(fraction - 0.5) <= tolerance)
        return whole + std::copysign(1.0, scaled);
    return std::round(scaled);
}

} // namespace contourtext

QString formatTextNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double rounded = contourtext::roundScaledHalfAway(value * contourtext::kTextNumberScale) /
                           contourtext::kTextNumberScale;
    return QString::fromStdString(bm::formatNumber(rounded, 4));
}

bool parseTextNumber(QStringView token, double &value)
{
    if (token.startsWith(QLatin1Char('+')))
        token = token.mid(1);
    if (token.isEmpty() || token.size() > 64)
        return false;
    const QByteArray bytes = token.toLatin1();
    const char *end = bytes.constData() + bytes.size();
    double parsed = 0;
    const auto result = std::from_chars(bytes.constData(), end, parsed);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}
