#include "model/preferences/PreferenceFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace pref {

QString existingDesktopFolder()
{
    return QStandardPaths::locate(QStandardPaths::DesktopLocation, QString(), QStandardPaths::LocateDirectory);
}

QString defaultDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Morvane/")
           + QStringLiteral("Morvane 7");
}

bool folderExists(const QString &path) { return QDir(path).exists(); }

} // namespace pref
