#include "model/preferences/GuidePen.h"

#include "model/preferences/SettingsTarget.h"

namespace {

QString guideOpacityKey(const QString &name) { return QStringLiteral("guide.%1.opacity").arg(name); }

QPen defaultGuidePen(const char *colour, Qt::PenStyle style)
{
    return QPen(QBrush(QColor(QLatin1String(colour))), 1, style, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

namespace pref {

std::array<GuidePen, 6> guidePens;

void restoreGuidePens()
{
    guidePens[metricsGuidePen].set(QStringLiteral("metrics"), defaultGuidePen("#353627", Qt::DashLine),
                                   QColor(116, 120, 72, 255), 1.0);
    guidePens[fontGuidePen].set(QStringLiteral("font"), defaultGuidePen("#6400c8", Qt::DashLine),
                                QColor(QStringLiteral("#6811f0")), 1.0);
    guidePens[glyphGuidePen].set(QStringLiteral("glyph"), defaultGuidePen("#a70000", Qt::DashLine),
                                 QColor(QStringLiteral("#f02100")), 1.0);
    guidePens[elementGuidePen].set(QStringLiteral("element"), defaultGuidePen("#0064c8", Qt::DashLine),
                                   QColor(QStringLiteral("#ff5126")), 1.0);
    guidePens[hintGuidePen].set(QStringLiteral("hint"), defaultGuidePen("#00AC00", Qt::DashLine),
                                QColor(QStringLiteral("#00AC00")), 1.0);
    guidePens[zoneGuidePen].set(QStringLiteral("zone"), defaultGuidePen("#353627", Qt::SolidLine),
                                QColor(50, 50, 200, 255), 1.0);
}

} // namespace pref

void GuidePen::set(const QString &penName, const QPen &penValue, const QColor &secondColour, double penOpacity)
{
    name = penName;
    pen = penValue;
    colour = secondColour;
    opacity = penOpacity;
}

void GuidePen::loadOpacity(QSettings &settings)
{
    opacity = settings.value(guideOpacityKey(name), opacity).toDouble();
}

void GuidePen::storeOpacity(QSettings *settings) const
{
    SettingsTarget(settings)->setValue(guideOpacityKey(name), opacity);
}
