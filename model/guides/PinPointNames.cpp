#include "model/guides/PinPoint.h"

#include <QRegularExpression>

bool isNameTaken(const mvObject &pin, const QString &name, const QList<mvPinPoint> &list)
{
    for (const mvPinPoint &other : list) {
        if (other != pin && !other.isNull() && other.name() == name)
            return true;
    }
    return false;
}

namespace pinnames_detail {

bool isAllDigits(const QStringRef &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The name without a trailing separator and its number (or a bare trailing separator).
QString baseName(const QString &name)
{
    static const QRegularExpression separator(QStringLiteral("[\\.\\_]"));
    const int at = name.lastIndexOf(separator);
    if (at >= 0 && isAllDigits(name.midRef(at + 1)))
        return name.left(at);
    return name;
}

} // namespace pinnames_detail

QString uniqueName(const mvObject &pin, const QString &name, const QList<mvPinPoint> &list)
{
    if (!isNameTaken(pin, name, list))
        return name;
    const QString base = pinnames_detail::baseName(name);
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral(".%1").arg(n);
        if (!isNameTaken(pin, candidate, list))
            return candidate;
    }
}
