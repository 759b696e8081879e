#include "model/preferences/PreferenceHooks.h"

#include "model/preferences/ShapecheckSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

namespace {

QString resourcesBesideExecutable()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources")).canonicalPath();
}

bool platformAltKeyHeld()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

} // namespace

mvPreferenceHooks::mvPreferenceHooks()
    : resourcesFolder(resourcesBesideExecutable),
      readKerningPairs([](const QString &) { return QString(); }),
      altKeyHeld(platformAltKeyHeld),
      shapecheckTestTitle(builtInShapecheckTestTitle),
      readSigningPassword([] { return QString(); }),
      writeSigningPassword([](const QString &) {})
{
}

mvPreferenceHooks &preferenceHooks()
{
    static mvPreferenceHooks hooks;
    return hooks;
}
