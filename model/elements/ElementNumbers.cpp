#include "model/elements/ElementNumbers.h"

#include <charconv>
#include <cmath>

QString roundTripNumberText(double value)
{
    // Fixed notation of the largest doubles takes over 300 digits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value,
                                      std::chars_format::fixed);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

double parseNumberText(const std::string &text, bool *ok)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const char *first = text.data();
    const char *last = first + text.size();
    while (first != last && blank(*first))
        ++first;
    while (last != first && blank(last[-1]))
        --last;
    if (first != last && *first == '+')
        ++first;
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    const bool valid = first != last && result.ec == std::errc() && result.ptr == last && std::isfinite(value);
    if (ok)
        *ok = valid;
    return valid ? value : 0;
}

QString twoDecimalNumberText(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude - std::trunc(magnitude) < 0.01)
        return QString::number(static_cast<qint64>(std::trunc(value)));
    return QString::number(value, 'f', 2);
}
