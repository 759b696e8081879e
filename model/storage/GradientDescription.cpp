#include "model/storage/GradientDescription.h"

#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QVariantList>

#include <cmath>

namespace gradientdetail {

QString colorText(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

double number(const QVariantMap &map, const char *key)
{
    bool ok = false;
    const double value = map.value(QLatin1String(key)).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QVariantList stopList(const QGradientStops &stops)
{
    QVariantList list;
    for (const QGradientStop &stop : stops) {
        QVariantMap entry;
        entry.insert(QStringLiteral("position"), stop.first);
        entry.insert(QStringLiteral("color"), colorText(stop.second));
        list.append(entry);
    }
    return list;
}

void applyCommon(const QVariantMap &description, QGradient &gradient)
{
    gradient.setSpread(static_cast<QGradient::Spread>(
        qBound(0, description.value(QStringLiteral("spread")).toInt(), 2)));
    QGradientStops stops;
    for (const QVariant &item : description.value(QStringLiteral("stops")).toList()) {
        const QVariantMap entry = item.toMap();
        const QColor color(entry.value(QStringLiteral("color")).toString());
        stops.append({qBound(0.0, number(entry, "position"), 1.0), color.isValid() ? color : QColor(Qt::black)});
    }
    if (!stops.isEmpty())
        gradient.setStops(stops);
}

} // namespace gradientdetail

QVariantMap gradientDescription(const QGradient &gradient)
{
    QVariantMap map;
    map.insert(QStringLiteral("spread"), int(gradient.spread()));
    map.insert(QStringLiteral("stops"), gradientdetail::stopList(gradient.stops()));
    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        const auto &linear = static_cast<const QLinearGradient &>(gradient);
        map.insert(QStringLiteral("type"), QStringLiteral("linear"));
        map.insert(QStringLiteral("x1"), linear.start().x());
        map.insert(QStringLiteral("y1"), linear.start().y());
        map.insert(QStringLiteral("x2"), linear.finalStop().x());
        map.insert(QStringLiteral("y2"), linear.finalStop().y());
        break;
    }
    case QGradient::RadialGradient: {
        const auto &radial = static_cast<const QRadialGradient &>(gradient);
        map.insert(QStringLiteral("type"), QStringLiteral("radial"));
        map.insert(QStringLiteral("cx"), radial.center().x());
        map.insert(QStringLiteral("cy"), radial.center().y());
        map.insert(QStringLiteral("radius"), radial.radius());
        map.insert(QStringLiteral("fx"), radial.focalPoint().x());
        map.insert(QStringLiteral("fy"), radial.focalPoint().y());
        break;
    }
    case QGradient::ConicalGradient: {
        const auto &conical = static_cast<const QConicalGradient &>(gradient);
        map.insert(QStringLiteral("type"), QStringLiteral("conical"));
        map.insert(QStringLiteral("cx"), conical.center().x());
        map.insert(QStringLiteral("cy"), conical.center().y());
        map.insert(QStringLiteral("angle"), conical.angle());
        break;
    }
    default:
        return QVariantMap();
    }
    return map;
}

bool brushFromGradientDescription(const QVariantMap &description, QBrush &brush)
{
    using gradientdetail::number;
    const QString type = description.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("linear")) {
        QLinearGradient gradient(number(description, "x1"), number(description, "y1"), number(description, "x2"),
                                 number(description, "y2"));
        gradientdetail::applyCommon(description, gradient);
        brush = QBrush(gradient);
    } else if (type == QLatin1String("radial")) {
        QRadialGradient gradient(number(description, "cx"), number(description, "cy"), number(description, "radius"),
                                 number(description, "fx"), number(description, "fy"));
        gradientdetail::applyCommon(description, gradient);
        brush = QBrush(gradient);
    } else if (type == QLatin1String("conical")) {
        QConicalGradient gradient(number(description, "cx"), number(description, "cy"), number(description, "angle"));
        gradientdetail::applyCommon(description, gradient);
        brush = QBrush(gradient);
    } else {
        return false;
    }
    return true;
}
